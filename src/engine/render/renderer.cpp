/*
 * Draws one frame in a fixed order: the shadow map, then the cameras into the scene canvas or
 * their own targets, then the scene onto the window, then the flat layer over it. `Draw` fills a
 * `Lighting` that the shadow pass completes and the cameras read, which is why shadows come first.
 * The device keeps the passes, programs and canvases from frame to frame. The passes leave OpenGL
 * state behind, so each step sets the state it relies on.
 */
#include "engine/render/renderer.h"

#include <chrono>
#include <utility>

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/fault.h"
#include "engine/platform/window.h"
#include "engine/render/detail/enrolment.h"
#include "engine/render/detail/passes.h"
#include "engine/render/detail/screen_list.h"
#include "engine/render/detail/shaders.h"
#include "engine/render/detail/texture_table.h"
#include "engine/time/time.h"

namespace kestrun {
namespace {

using namespace detail;

/// Where the sun stands when the world has no light.
const Vec3 defaultTowardsSun = Normalized(Vec3{-0.45f, 0.75f, -0.5f});

/// From clip space, -1..1, to texture space, 0..1.
const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));

/// Targets first, then the screen's cameras from the lowest priority up.
bool DrawnBefore(const Camera* a, const Camera* b) {
    // A target of priority 10 still comes before a screen camera of priority 0, so that the screen
    // can show what the target received in this same frame.
    if (bool(a->target) != bool(b->target)) return bool(a->target);
    return a->priority < b->priority;
}

}  // namespace

struct Renderer::Device {
    explicit Device(int shadowMapSize)
        : shadow(shadowMapSize), sky(shaders::skyVertex, std::string(shaders::environment) + shaders::skyFragment) {}
    // Canvases are freed by hand, the scene's and one for each render target.
    ~Device() {
        scene.Free();
        for (auto& [texture, canvas] : targets) canvas.Free();
    }

    void DrawSky(const Camera& camera, const Mat4& viewProjection, const Lighting& lighting);
    void DrawCamera(const Camera& camera, const Lighting& lighting, RenderStats& stats);
    void DrawShadow(const Camera& main, const RenderSettings& settings, Lighting& lighting, RenderStats& stats);
    void Finish(GLuint screenFramebuffer, Vec2 screen, const Camera* main, bool smoothEdges);

    WorldPass world;
    EffectsPass effects;
    ShadowMap shadow;
    ScreenPass screen;
    Program sky;
    /// By whether it smooths edges and whether it blurs.
    std::array<std::unique_ptr<Program>, 4> post;
    Canvas scene;
    std::unordered_map<uint32_t, Canvas> targets;
    RenderStats stats;
};

void Renderer::Device::DrawSky(const Camera& camera, const Mat4& viewProjection, const Lighting& lighting) {
    const EnvironmentSettings& environment = Environment::Current();
    sky.Use();
    sky.Set("uInverseViewProjection", glm::inverse(viewProjection));
    sky.Set("uCameraPosition", camera.Self().Position());
    sky.Set("uSunDirection", lighting.towardsSun);
    sky.Set("uSunColor", lighting.sunColor);
    sky.Set("uSkyTop", Linear(environment.skyTop));
    sky.Set("uSkyHorizon", Linear(environment.skyHorizon));
    sky.Set("uSkyGround", Linear(environment.skyGround));
    sky.Set("uFogColor", Linear(environment.fogColor));
    // Lets the sky pass where its depth equals what is stored, which `GL_LESS` would refuse. Its
    // own depth is not written, so it hides nothing drawn later.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // No vertex data is bound: the shader has only the numbers of its three vertices to work from.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Put back as `DrawCamera` set it, since this runs in the middle of the world pass.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void Renderer::Device::DrawCamera(const Camera& camera, const Lighting& lighting, RenderStats& frameStats) {
    Canvas* canvas = &scene;
    if (camera.target) {
        // The first use of a target adds its canvas here; `Draw` removes it once the texture is
        // gone.
        canvas = &targets[camera.target->Texture().value];
        canvas->Make(camera.target->Size(), world.textures.Get(camera.target->Texture()));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, canvas->framebuffer);
    const ScreenRect rect = camera.PixelRect();
    const auto x = static_cast<GLint>(rect.min.x);
    const auto y = static_cast<GLint>(rect.min.y);
    const auto width = static_cast<GLsizei>(rect.size.x);
    const auto height = static_cast<GLsizei>(rect.size.y);
    glViewport(x, y, width, height);
    // `glClear` heeds the scissor but not the viewport; without it a camera with a small rectangle
    // would wipe the whole canvas.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
    // Depth is cleared for every camera, so a later one draws over earlier ones whatever their
    // distances. Colour is cleared only on request; otherwise earlier cameras' pictures stay until
    // something covers them.
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == CameraClear::Color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind clockwise seen from their front, the opposite of OpenGL's default.
    glFrontFace(GL_CW);
    const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const Vec3 eye = camera.Self().Position();
    const Frustum frustum = Frustum::Of(viewProjection);
    // Gathers what the next call draws, so the two belong together and in this order.
    world.Collect(frustum, eye, camera.cullingMask, &camera, false, lighting.shadowReach);
    world.Draw(viewProjection, eye, lighting, false, frameStats, [&] {
        if (camera.clear == CameraClear::Sky) DrawSky(camera, viewProjection, lighting);
    });
    // After the world, so that its depth is already there when the effects are drawn.
    effects.Draw(camera, frustum, viewProjection, world.textures, frameStats);
}

void Renderer::Device::DrawShadow(const Camera& main, const RenderSettings& settings, Lighting& lighting,
                                  RenderStats& frameStats) {
    const Vec3 eye = main.Self().Position();
    const Mat4 lightViewProjection =
        shadow.Fit(eye, main.Self().Forward(), lighting.towardsSun, settings.shadowDistance);
    shadow.Begin();
    glEnable(GL_DEPTH_TEST);
    // Both sides cast, so a surface whose back is turned to the sun still throws a shadow.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the light, more on steep slopes, so that lit
    // surfaces do not shadow themselves.
    glPolygonOffset(1.5f, 3);
    // The light's frustum decides what is in reach, but the eye and culling mask are the main
    // camera's: distances are measured from the viewer, not from the sun.
    world.Collect(Frustum::Of(lightViewProjection), eye, main.cullingMask, &main, true);
    world.Draw(lightViewProjection, eye, lighting, true, frameStats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The cameras' passes read these, so they must be set before any camera draws. The scaling
    // comes last: a clip coordinate of -1 becomes 0, 0 becomes 0.5 and 1 stays 1.
    lighting.shadowMatrix = clipToTexture * lightViewProjection;
    lighting.shadowReach = Frustum::Of(lightViewProjection);
    // A shadow distance of 80 m on a map of 2048 gives about 0.04 m.
    lighting.shadowTexel = settings.shadowDistance / static_cast<float>(shadow.Size());
}

void Renderer::Device::Finish(GLuint screenFramebuffer, Vec2 size, const Camera* main, bool smoothEdges) {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const float blur = main ? Clamp01(main->radialBlur) : 0.f;
    // Smoothing adds 1 and blur adds 2, so both together use program 3. Each is compiled when its
    // combination is first needed, and that frame bears the cost.
    auto& program = post[(smoothEdges ? 1 : 0) + (blur > 0 ? 2 : 0)];
    if (!program) {
        const std::string defines =
            std::string(smoothEdges ? "#define SMOOTH_EDGES\n" : "") + (blur > 0 ? "#define RADIAL_BLUR\n" : "");
        program = std::make_unique<Program>(shaders::postVertex, shaders::postFragment, defines);
    }
    program->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.color);
    program->Set("uScene", 0);
    program->Set("uTexel", 1.f / size);
    program->Set("uRadialBlur", blur);
    // Without a main camera the blur is 0 and the centre is just a placeholder in the middle.
    program->Set("uBlurCenter", main ? main->radialBlurCenter : Vec2{0.5f});
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Renderer::Renderer(Window& window, const RenderSettings& settings)
    : settings(settings), window(window), device(std::make_unique<Device>(settings.shadowMapSize)) {
    Screens().collecting = true;
    // Gives code that runs before the first drawn frame a screen size to work with.
    Screen::SetSize(window.Size());
}

Renderer::~Renderer() {
    // Collecting ends first, and then what was gathered is dropped, as no renderer is left to draw
    // it.
    Screens().collecting = false;
    Screens().Clear();
}

void Renderer::Run(Phase phase) {
    // A frame that is not drawn keeps its flat layer until the next begins, for a picture drawn between the two.
    if (phase == Phase::Input && std::exchange(holdsUndrawnLayer, false)) Screens().Clear();
    if (phase != Phase::Draw) return;
    if (settings.drawsEachFrame) {
        Guarded("drawing", [this] { Draw(); });
    } else {
        holdsUndrawnLayer = true;
    }
}

void Renderer::Draw() {
    const auto begin = std::chrono::steady_clock::now();
    RenderStats& stats = device->stats;
    // The passes add to these counts, so they start each frame from zero.
    stats = {};
    // Read once, so that the canvas, viewport and flat layer of this frame agree on one size.
    const Vec2 size = window.Size();
    Screen::SetSize(size);
    device->scene.Make(size);

    Lighting lighting;
    lighting.time = Time::Now();
    lighting.towardsSun = defaultTowardsSun;
    lighting.sunColor = Vec3(1);
    if (const Ref<Light> sun = Light::Sun()) {
        // The light's direction is the way it shines; the shaders want the way back to the sun.
        lighting.towardsSun = -Normalized(sun->Direction());
        lighting.sunColor = Linear(sun->color) * sun->intensity;
        lighting.shadowStrength = Clamp01(sun->shadowStrength);
    }
    lighting.shadowMap = device->shadow.Texture();

    const Camera* main = Camera::Main().Get();
    // Shadows are fitted to the main camera, and other cameras use the same map. Without a main
    // camera, or at strength 0, the pass is skipped and `lighting` keeps its default matrix and
    // reach.
    if (main && lighting.shadowStrength > 0) device->DrawShadow(*main, settings, lighting, stats);

    // The shadow pass may have left its own framebuffer bound. The whole canvas is cleared, since
    // the cameras' rectangles need not cover it; what they leave out stays black.
    glBindFramebuffer(GL_FRAMEBUFFER, device->scene.framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A copy, so that sorting leaves the enrolled order alone. The sort is stable: cameras of
    // equal priority keep that order from frame to frame.
    std::vector<Camera*> cameras = Enrolment<Camera>::All();
    std::stable_sort(cameras.begin(), cameras.end(), DrawnBefore);
    for (const Camera* camera : cameras) device->DrawCamera(*camera, lighting, stats);

    device->Finish(window.ScreenFramebuffer(), size, main, settings.smoothEdges);
    // Drawn straight onto the window after the scene, so that edge smoothing and blur do not touch
    // the interface.
    device->screen.Draw(window.ScreenFramebuffer(), size, device->world.textures, stats);
    device->world.meshes.EndFrame();
    for (auto target = device->targets.begin(); target != device->targets.end();) {
        // A render texture releases its texture when destroyed, and a canvas made for it would
        // otherwise stay for good. `erase` gives the next entry, so the loop steps on by itself
        // only when it keeps one.
        if (Table().Find(TextureId{target->first})) {
            ++target;
            continue;
        }
        target->second.Free();
        target = device->targets.erase(target);
    }
    device->world.textures.EndFrame();
    // Nothing shows an unseen window, so wait for the device here, to know what the frame cost.
    if (window.IsOffscreen()) glFinish();
    // For a window that shows, this is the time spent here issuing the work, not the time the
    // device takes to finish it.
    stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

Image Renderer::ReadFrame() const { return window.ReadFrame(); }

const RenderStats& Renderer::Stats() const { return device->stats; }

}  // namespace kestrun
