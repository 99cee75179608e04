/*
 * Paints the collected flat layer over what the framebuffer already holds, in list order, with
 * blending on and depth testing off. `ScreenAtlas::Gather` first maps and joins the runs; the
 * vertices and the page-or-other choices then go to the device in two buffers, and each remaining
 * run becomes one draw. A run's clip becomes the scissor, and `ProgramFor` supplies the program
 * that reads just the textures the run needs. The list is cleared at the end, ready for the next
 * frame's layer.
 */
#include "engine/render/detail/passes.h"
#include "engine/render/detail/screen_list.h"
#include "engine/render/detail/shaders.h"

namespace kestrun::detail {

ScreenPass::ScreenPass() {
    glGenBuffers(1, &buffer);
    glGenBuffers(1, &choices);
    vertexArray = MakeVertexArray(
        buffer, sizeof(ScreenVertex),
        {{2, offsetof(ScreenVertex, position)}, {2, offsetof(ScreenVertex, uv)}, {4, offsetof(ScreenVertex, color)}});
    glBindVertexArray(vertexArray);
    // The vertex array remembers the buffer bound at the moment an attribute is pointed at it, so
    // `choices` must be bound before `glVertexAttribPointer`. `Draw` can then refill both buffers
    // without describing them again.
    glBindBuffer(GL_ARRAY_BUFFER, choices);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    glBindVertexArray(0);
}

// Builds a program the first time a run needs it and keeps it. The order of `defines` must match
// the values of `Reads`, which index it.
Program& ScreenPass::ProgramFor(Reads reads) {
    auto& program = programs[reads];
    if (program) return *program;
    static constexpr const char* defines[] = {"#define PAGE\n", "#define OTHER\n", ""};
    program = std::make_unique<Program>(shaders::screenVertex, shaders::screenFragment, defines[reads]);
    program->Use();
    // The texture units stay with the program, so setting them once, while it is in use, will do.
    program->Set("uTexture", 0);
    program->Set("uOther", 1);
    return *program;
}

ScreenPass::~ScreenPass() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &buffer);
    glDeleteBuffers(1, &choices);
}

void ScreenPass::Draw(GLuint framebuffer, Vec2 screen, DeviceTextures& textures, RenderStats& stats) {
    ScreenList& list = Screens();
    if (list.runs.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own, so that painting over an opaque picture leaves it opaque:
    // alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Must come before the buffers are filled and the runs are walked, since it rewrites
    // coordinates and shortens the list of runs. It may also bind textures, so the page is bound
    // afterwards.
    const std::vector<GLuint> others = atlas.Gather(list, textures, choice);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(ScreenVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, choices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(choice.size() * sizeof(float)), choice.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.Page());
    for (size_t i = 0; i < list.runs.size(); ++i) {
        const ScreenRun& run = list.runs[i];
        if (run.clip) {
            glEnable(GL_SCISSOR_TEST);
            // The scissor takes whole pixels, so the clip is widened to cover those it touches:
            // from 10.4 with a size of 5.2 it runs from 10 to 16, a width of 6. A negative size,
            // which GL refuses, becomes 0 and hides the run.
            const Vec2 low = glm::floor(run.clip->min);
            const Vec2 size = glm::max(glm::ceil(run.clip->min + run.clip->size) - low, Vec2{0});
            glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y), static_cast<GLsizei>(size.x),
                      static_cast<GLsizei>(size.y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // A draw without another texture reads the page in its place, never an unbound unit.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, others[i] ? others[i] : atlas.Page());
        const auto begin = choice.begin() + std::ptrdiff_t(run.first);
        const auto end = begin + std::ptrdiff_t(run.count);
        // Exact comparison works because `Gather` writes nothing but 0 and 1 here.
        const bool page = std::find(begin, end, 0.f) != end;
        const bool other = std::find(begin, end, 1.f) != end;
        Program& program = ProgramFor(page && other ? Both : other ? Other : Page);
        program.Use();
        // Set for each run, as the program may differ from the last run's and each keeps its own
        // uniforms.
        program.Set("uScreen", screen);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(run.count / 3);
    }
    glActiveTexture(GL_TEXTURE0);
    // A scissor left on from the last run would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // The coordinates now belong to the page, so this list must not be gathered again.
    list.Clear();
}

}  // namespace kestrun::detail
