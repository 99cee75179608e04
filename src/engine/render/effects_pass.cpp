/*
 * Turns particles, lines and sprites into blended quads and draws them from far to near. Draw
 * calls Collect, which refills the shared vertices and gives each visible effect a run with its
 * distance. Draw then copies the vertices in sorted order and merges neighbouring runs of the same
 * look into one draw call. It changes the blend, cull and depth-mask state, and at the end sets
 * fixed values rather than those it found.
 */
#include "engine/render/detail/enrolment.h"
#include "engine/render/detail/passes.h"
#include "engine/render/detail/shaders.h"
#include "engine/render/detail/texture_table.h"

namespace kestrun::detail {
namespace {

constexpr int dotSize = 32;  // pixels across the default particle

// Maps pixel centres to -1..1, so the outermost sits at about -0.97, and lets alpha fall from the
// middle to 0 at distance 1; the corners, at about 1.37, stay clear.
Image SoftDot() {
    Image image(dotSize, dotSize);
    for (int y = 0; y < dotSize; ++y) {
        for (int x = 0; x < dotSize; ++x) {
            const float fromMiddle = Length(Vec2{x + 0.5f, y + 0.5f} / float(dotSize) * 2.f - 1.f);
            image.Set(x, y, Color{}.WithAlpha(SmoothStep(1, 0, fromMiddle)));
        }
    }
    return image;
}

// Compares just what Draw sets anew for each run, so equal looks can share a draw call.
bool SameLook(const EffectLook& a, const EffectLook& b) { return a.texture == b.texture && a.additive == b.additive; }

}  // namespace

EffectsPass::EffectsPass()
    : program(shaders::effectsVertex, std::string(shaders::environment) + shaders::effectsFragment) {
    glGenBuffers(1, &buffer);
    vertexArray =
        MakeVertexArray(buffer, sizeof(Vertex),
                        {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color)}});
    program.Use();
    // Matches the unit that Draw makes active; the value stays with the program, so once is
    // enough.
    program.Set("uTexture", 0);
}

EffectsPass::~EffectsPass() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &buffer);
}

// Right and up are half the quad's extent. The top corners get uvMin.y, since image rows run from
// the top down.
void EffectsPass::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, Vec2 uvMin, Vec2 uvMax) {
    const Vertex bottomLeft{center - right - up, {uvMin.x, uvMax.y}, color};
    const Vertex topLeft{center - right + up, uvMin, color};
    const Vertex topRight{center + right + up, {uvMax.x, uvMin.y}, color};
    const Vertex bottomRight{center + right - up, uvMax, color};
    vertices.insert(vertices.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

void EffectsPass::Collect(const Camera& camera, const Frustum& frustum) {
    vertices.clear();
    runs.clear();
    const Vec3 eye = camera.Self().Position();
    const Vec3 cameraRight = camera.Self().Right();
    const Vec3 cameraUp = camera.Self().Up();
    const auto seen = [&](const Component& effect, const Bounds& bounds) {
        const int layer = effect.Self().Layer();
        if (!(camera.cullingMask >> layer & 1u) || bounds.IsEmpty() || !frustum.Overlaps(bounds)) return false;
        // Zero or less means no limit. The nearest point counts, so a large effect stays while
        // some part is in reach.
        const float layerDistance = camera.layerCullDistances[layer];
        return layerDistance <= 0 || Distance(eye, bounds.Nearest(eye)) <= layerDistance;
    };
    // A run has one distance, so effects are sorted whole, and nothing else may add vertices
    // before end.
    const auto begin = [&](const EffectLook& look, Vec3 at) {
        runs.push_back({look, vertices.size(), 0, Distance(eye, at)});
    };
    const auto end = [&] { runs.back().count = vertices.size() - runs.back().first; };

    for (const ParticleSystem* system : Enrolment<ParticleSystem>::All()) {
        Bounds bounds;
        for (const auto& particle : system->Particles()) bounds.Include(particle.position);
        if (!seen(*system, bounds.Grown(system->size.y))) continue;
        begin(system->look, bounds.Center());
        for (const auto& particle : system->Particles()) {
            const float half = system->SizeAt(particle) / 2;
            AddQuad(particle.position, cameraRight * half, cameraUp * half, system->ColorAt(particle));
        }
        end();
    }
    for (const LineRenderer* line : Enrolment<LineRenderer>::All()) {
        const std::vector<Vec3> points = line->WorldPoints();
        Bounds bounds;
        for (const Vec3& point : points) bounds.Include(point);
        if (points.size() < 2 || !seen(*line, bounds.Grown(std::max(line->startWidth, line->endWidth)))) continue;
        begin(line->look, bounds.Center());
        const float segments = static_cast<float>(points.size() - 1);
        const Vec2 scale = line->textureScale, offset = line->textureOffset;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            // Taken mid-segment: three points give 0.25 and 0.75, so width and colour are constant
            // along a segment and step between them.
            const float t = (static_cast<float>(i) + 0.5f) / segments;
            const Vec3 along = (points[i + 1] - points[i]) / 2.f;
            const Vec3 middle = points[i] + along;
            // Square to both the segment and the line of sight, which turns the strip's flat side
            // to the camera.
            const Vec3 side = Normalized(Cross(along, eye - middle)) * Lerp(line->startWidth, line->endWidth, t) / 2.f;
            const Vec2 uvMin{offset.x + scale.x * static_cast<float>(i) / segments, offset.y};
            const Vec2 uvMax{offset.x + scale.x * static_cast<float>(i + 1) / segments, offset.y + scale.y};
            AddQuad(middle, along, side, Lerp(line->startColor, line->endColor, t), uvMin, uvMax);
        }
        end();
    }
    for (const Sprite* sprite : Enrolment<Sprite>::All()) {
        const Vec3 at = sprite->Self().Position();
        if (!seen(*sprite, Bounds::Around(at, Vec3(std::max(sprite->size.x, sprite->size.y))))) continue;
        Vec3 right = cameraRight;
        Vec3 up = cameraUp;
        if (sprite->upright) {
            // Turns about the vertical only, so the sprite stays standing when seen from above.
            up = axis::up;
            right = Normalized(Cross(up, Flat(at - eye)));
        }
        begin(sprite->look, at);
        AddQuad(at, right * sprite->size.x / 2.f, up * sprite->size.y / 2.f, sprite->color, sprite->uvMin,
                sprite->uvMax);
        end();
    }
    std::erase_if(runs, [](const Run& run) { return run.count == 0; });
    // Farthest first, for blending; runs at equal distances stay in the order gathered.
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.distance > b.distance; });
}

void EffectsPass::Draw(const Camera& camera, const Frustum& frustum, const Mat4& viewProjection,
                       DeviceTextures& textures, RenderStats& stats) {
    Collect(camera, frustum);
    if (runs.empty()) return;
    // Runs in the order drawn, those alike side by side merged.
    sorted.clear();
    std::vector<Run> merged;
    for (const Run& run : runs) {
        // Only neighbours merge, as joining others would break the order by distance: looks A, B,
        // A take three draws, and A, A, B two.
        if (merged.empty() || !SameLook(merged.back().look, run.look)) merged.push_back({run.look, sorted.size(), 0});
        sorted.insert(sorted.end(), vertices.begin() + static_cast<ptrdiff_t>(run.first),
                      vertices.begin() + static_cast<ptrdiff_t>(run.first + run.count));
        merged.back().count += run.count;
    }
    // Made on first need, and again if the handle is no longer live.
    if (!Table().Find(dot)) dot = Textures::Create(SoftDot());

    const EnvironmentSettings& environment = Environment::Current();
    program.Use();
    program.Set("uViewProjection", viewProjection);
    program.Set("uCameraPosition", camera.Self().Position());
    program.Set("uFogColor", Linear(environment.fogColor));
    program.Set("uFogDensity", environment.fogDensity);
    program.Set("uFogStart", environment.fogStart);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sorted.size() * sizeof(Vertex)), sorted.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // With depth written, a near quad could hide farther ones drawn after it in the same run,
    // whose quads are not sorted.
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : merged) {
        program.Set("uAdditive", run.look.additive ? 1.f : 0.f);
        // Additive adds the colour without dimming what is behind. Alpha is treated alike in both:
        // 0.5 over 0.5 gives 0.5 + 0.25 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, run.look.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, textures.Get(run.look.texture ? run.look.texture : dot));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(run.count / 3);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace kestrun::detail
