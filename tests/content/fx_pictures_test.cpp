// Draws every effect off screen at a few moments, and checks that each can be seen.
#include <cstdlib>

#include "content/art/palette.h"
#include "content/fx/beam.h"
#include "content/fx/effects.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image_file.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"
#include "support/test_window.h"

namespace kestrun::content::fx {
namespace {

constexpr Vec2 shotSize{320, 240};
// Of 320 x 240 = 76800 pixels this share is 307.2, so at least 308 pixels must change.
constexpr float seenShare = 0.004f;  // of a shot's pixels that must change for the effect to count as seen
// On the scale of 0 to 255 this is 20.4, so a channel has to differ by 21 or more.
constexpr float changed = 0.08f;     // difference in a colour channel that counts as a change

/// Where to look and how far the effect reaches, from the spread of what it shows: a few far sparks do not
/// push the camera back.
std::pair<Vec3, float> Spread(Object& root) {
    std::vector<Vec3> points;
    for (const Ref<ParticleSystem>& system : root.GetAllInChildren<ParticleSystem>()) {
        for (const auto& particle : system->Particles()) points.push_back(particle.position);
    }
    for (const Ref<Sprite>& sprite : root.GetAllInChildren<Sprite>()) {
        if (sprite->color.a > 0.01f) points.push_back(sprite->Self().Position());
    }
    for (const Ref<LineRenderer>& line : root.GetAllInChildren<LineRenderer>()) {
        for (const Vec3& point : line->WorldPoints()) points.push_back(point);
    }
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsRunning() && renderer->mesh->TriangleCount() > 0 &&
            renderer->materials.front()->color.a > 0.01f) {
            // A mesh adds just two opposite corners of its bounds, so a detailed mesh weighs no
            // more than a simple one.
            points.push_back(renderer->WorldBounds().min);
            points.push_back(renderer->WorldBounds().max);
        }
    }
    // With no points there is no middle to take and the divisions below would have a count of
    // zero, so the root's own place and a radius of 1 stand in.
    if (points.empty()) return {root.Position(), 1};
    Vec3 middle{0};
    for (const Vec3& point : points) middle += point / static_cast<float>(points.size());
    float spread = 0;
    for (const Vec3& point : points) spread += SquaredLength(point - middle) / static_cast<float>(points.size());
    // The radius is the root mean square distance from the middle, widened by 1.6. Two points 2 m
    // apart give a distance of 1 and so a radius of 1.6. The floor of 0.6 keeps the camera from
    // closing in on an effect that is all at one point.
    return {middle, std::max(std::sqrt(spread) * 1.6f, 0.6f)};
}

int ChangedPixels(const Image& picture, const Image& empty) {
    int count = 0;
    // Four values make a pixel. The first three are compared and the alpha is passed over, and the
    // break counts a pixel once however many of its channels differ.
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        for (size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(picture.rgba[i + channel] - empty.rgba[i + channel]) > changed * 255) {
                ++count;
                break;
            }
        }
    }
    return count;
}

class FxPicturesTest : public EngineTest {
protected:
    FxPicturesTest() : renderer(engine->Install<Renderer>(TestWindow(shotSize))) {
        renderer.settings.smoothEdges = false;
        // Frames then only moves time on, and a picture is drawn just where Shoot asks for one.
        renderer.settings.drawsEachFrame = false;
        RegisterEffects();
        Spawn<Light>({}, {{}, Euler(50, 30, 0)});
        Spawn<MeshRenderer>([](MeshRenderer& ground) {
            ground.Set(Mesh::Plane({60, 60}), Material::Make(palette::asphalt));
        });
        camera = Spawn<Camera>();
    }
    // The engine goes while the members and the base fixture still exist, since both are destroyed
    // only after this body has run.
    ~FxPicturesTest() override { engine.reset(); }

    /// Frames the effect and draws it.
    Image Shoot(Object& root) {
        const auto [middle, radius] = Spread(root);
        // The eye stands 2.4 radii from the middle, a little to the side and above: 3.84 m for a
        // radius of 1.6, and never nearer than 1.44 m.
        const Vec3 eye = middle + Normalized(Vec3{0.5f, 0.35f, -1}) * radius * 2.4f;
        camera->Self().SetPose({eye, LookRotation(middle - eye)});
        Frames(1);
        renderer.Draw();
        return renderer.ReadFrame();
    }

    Renderer& renderer;
    Ref<Camera> camera;
};

/// Three shots side by side.
Image Sheet(const std::vector<Image>& shots) {
    Image sheet(static_cast<int>(shotSize.x) * static_cast<int>(shots.size()), static_cast<int>(shotSize.y));
    for (size_t i = 0; i < shots.size(); ++i) {
        for (int y = 0; y < shots[i].height; ++y) {
            for (int x = 0; x < shots[i].width; ++x) {
                // Each shot is moved right by the widths before it: column 10 of the third shot
                // lands in column 650 of the sheet.
                sheet.Set(x + static_cast<int>(i) * shots[i].width, y, shots[i].At(x, y));
            }
        }
    }
    return sheet;
}

TEST_F(FxPicturesTest, EveryEffectCanBeSeen) {
    // When this variable is unset the pointer is null and no picture is saved; the check of the
    // pixels runs either way.
    const char* folder = std::getenv("KESTRUN_PICTURES");
    for (const Effect& effect : Effects()) {
        Object& root = Instantiate(Templates::Find(effect.name), {{0, 1, 0}, YawRotation(90)});
        std::vector<Image> shots;
        int most = 0;
        float time = 0;
        for (const float moment : effect.lasting ? std::vector{0.4f, 0.8f, 1.2f} : std::vector{0.04f, 0.25f, 0.9f}) {
            // The time runs on from one moment to the next, so each pass plays only what is left
            // up to its moment. The frames that Shoot runs are not counted in it.
            for (; time < moment; time += 1 / 60.f) {
                if (effect.lasting) {
                    // Carried round a circle, as a runner would be.
                    const float angle = time * 150;
                    root.SetPose({Vec3{Sin(angle) * 3, 0.2f, Cos(angle) * 3}, YawRotation(angle + 90)});
                }
                // The beam is aimed again before each frame, from wherever the root now stands to
                // one fixed point.
                if (const Ref<Beam> beam = root.Get<Beam>()) beam->Aim(root.Position(), {6, 0.5f, 4});
                Frames(1);
            }
            Image picture = Shoot(root);
            // The second shot is taken with the effect hidden, so that what differs between the
            // two can be put down to the effect.
            root.Hide();
            const Image empty = Shoot(root);
            root.Show();
            // The best of the three moments decides, so an effect may be faint or already over at
            // the others.
            most = std::max(most, ChangedPixels(picture, empty));
            shots.push_back(std::move(picture));
        }
        EXPECT_GE(most, seenShare * shotSize.x * shotSize.y) << effect.name;
        if (folder) SavePng(Sheet(shots), std::filesystem::path(folder) / fmt::format("{}.png", effect.name));
        // The frame after the removal lets the effect go before the next one is set up and drawn.
        root.Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace kestrun::content::fx
