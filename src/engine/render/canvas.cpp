/*
 * Makes a framebuffer from a colour texture and a depth and stencil buffer, and keeps it for as
 * long as the same one is asked for. The struct has no destructor, so its holder must call `Free`
 * while the graphics context still exists.
 */
#include "engine/render/detail/passes.h"

namespace kestrun::detail {

void Canvas::Make(Vec2 pixels, GLuint borrowedColor) {
    // Changing between an owned and a borrowed texture also rebuilds. This early return binds
    // nothing, so callers cannot count on the canvas being bound afterwards.
    if (framebuffer && pixels == size && (borrowedColor ? borrowedColor == color : ownsColor)) return;
    Free();
    size = pixels;
    const auto width = static_cast<GLsizei>(pixels.x);
    const auto height = static_cast<GLsizei>(pixels.y);
    ownsColor = !borrowedColor;
    color = borrowedColor;
    if (ownsColor) {
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // A borrowed texture gets these settings too, and keeps them.
    glBindTexture(GL_TEXTURE_2D, color);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void Canvas::Free() {
    if (!framebuffer) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    // A borrowed texture stays with its lender.
    if (ownsColor) glDeleteTextures(1, &color);
    // The zero makes a second `Free` do nothing and the next `Make` build afresh.
    framebuffer = color = depth = 0;
}

}  // namespace kestrun::detail
