/*
 * Keeps a square depth texture, wrapped in a framebuffer, for depth drawn from the sun's side. Fit
 * gives the matrix for a patch ahead of the viewer, and Begin binds and clears the target. Begin
 * leaves its framebuffer and viewport set, so whoever draws next elsewhere must set their own.
 */
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/detail/passes.h"

namespace kestrun::detail {
namespace {

constexpr float reach = 300;  // m towards the sun from which casters are taken, for tall towers

}  // namespace

ShadowMap::ShadowMap(int texels) : size(texels) {
    glGenTextures(1, &depth);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup compares a reference depth with the stored one, and passes where the reference is
    // not farther.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &depth);
}

Mat4 ShadowMap::Fit(Vec3 eye, Vec3 forward, Vec3 towardsSun, float distance) {
    // With distance 100 the radius is 50 and the centre 30 m ahead, so straight ahead the patch
    // reaches 80 m and behind 20 m.
    const float radius = distance / 2;
    // Most of the patch lies ahead, where the player looks.
    const Vec3 center = eye + Normalized(Flat(forward)) * radius * 0.6f;
    // lookAt breaks down when up runs along the view direction, as under a sun straight overhead.
    const Vec3 up = std::abs(towardsSun.y) > 0.99f ? axis::forward : axis::up;
    Mat4 view = glm::lookAtLH(center + towardsSun * reach, center, up);
    // Moves in whole texels, so that edges do not crawl as the camera moves.
    const float texel = distance / static_cast<float>(size);
    // With 0.1 m texels, 12.37 becomes 12.3.
    view[3].x = std::floor(view[3].x / texel) * texel;
    view[3].y = std::floor(view[3].y / texel) * texel;
    return glm::orthoLH_NO(-radius, radius, -radius, radius, 0.f, reach * 2) * view;
}

void ShadowMap::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace kestrun::detail
