// The turntable: draws a registered template off screen, turned to an angle, and saves the picture.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "content/art/kit/parts.h"
#include "content/art/models.h"
#include "content/cast/cast.h"
#include "content/cast/clips.h"
#include "content/cast/controllers.h"
#include "content/game.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock_source.h"

namespace {

using namespace kestrun;

struct Options {
    std::vector<std::string> names;
    std::string out = "turntable.png";
    float angle = 35;      // degrees the model is turned to the right
    float elevation = 18;  // degrees that the camera looks down
    bool broken = false;
    std::string clip;       // one of the people's clips, played before the picture
    float clipTime = 0.3f;  // s into the clip
    Vec2 size{640, 480};
};

constexpr float frameFill = 1.25f;  // how far beyond the model's radius the camera's view reaches

/// Every template that the lists of models name.
std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (const auto& kind : content::art::PropKinds()) names.emplace_back(kind.name);
    // The loop goes over the addresses of the two lists, which avoids copying them and needs both
    // to have the same type.
    for (const auto* list : {&content::art::Vehicles(), &content::art::Weapons()}) {
        for (const auto& model : *list) names.emplace_back(model.name);
    }
    for (const std::string& person : content::cast::CastNames()) names.push_back(person);
    return names;
}

// Builds the scene that stays for the whole run: a light pitched 48 degrees down and a wide floor
// at the origin, where `Shoot` places each model.
void Stage() {
    Object& sun = NewObject("Sun", {{}, Euler(48, 35, 0)});
    sun.Add<Light>();
    Object& ground = NewObject("Ground");
    content::kit::Dress(ground, Mesh::Plane({200, 200}, 1, content::palette::pavement));
}

// Places one copy of the template, poses it, fits a camera to it, runs a frame and saves what was
// drawn. A missing template, animator or clip is reported and gives false before any picture is
// written, and a copy already made is destroyed first so that it doesn't stay on the stage for
// later models.
bool Shoot(const std::string& name, const Options& options, Renderer& renderer, SimulatedClock& clock,
           const std::filesystem::path& path) {
    const Template model = Templates::Find(name);
    if (!model) {
        std::fprintf(stderr, "turntable: no template called %s\n", name.c_str());
        return false;
    }
    Object& copy = Instantiate(model, {{}, YawRotation(options.angle)});
    if (options.broken) {
        // A model that lacks either part is simply left as it is, so `--broken` can be used with
        // "all".
        if (Ref<Object> intact = copy.Find("Intact")) intact->Hide();
        if (Ref<Object> broken = copy.Find("Broken")) broken->Show();
    }
    if (!options.clip.empty()) {
        const Ref<Animator> animator = copy.GetInChildren<Animator>();
        if (!animator) {
            std::fprintf(stderr, "turntable: %s has no animator to play %s\n", name.c_str(), options.clip.c_str());
            copy.Destroy();
            return false;
        }
        const std::vector<ClipRef> clips = content::cast::ClipList();
        const auto found =
            std::find_if(clips.begin(), clips.end(), [&](const ClipRef& clip) { return clip->name == options.clip; });
        if (found == clips.end()) {
            std::fprintf(stderr, "turntable: there is no clip called %s\n", options.clip.c_str());
            copy.Destroy();
            return false;
        }
        animator->SetController(content::cast::SingleClipController(*found));
        // Steps whole frames until the time is reached, so the pose can overshoot by part of a
        // frame: 0.04 s takes three steps, starting at 0, 0.017 and 0.033, and ends at 0.05. The
        // frame that draws the picture then adds one more step.
        for (float played = 0; played < options.clipTime; played += 1 / 60.f) {
            clock.Advance(1 / 60.0);
            Engine::Current().RunFrame();
        }
    }
    const Bounds bounds = content::kit::ModelBounds(copy);
    // Half the diagonal of the bounds is the radius of a ball around the model at any turn: a size
    // of 2 by 4 by 4 has a diagonal of 6 and a radius of 3. The floor of 0.1 keeps the camera off
    // a tiny or empty model.
    const float radius = std::max(Length(bounds.Size()) / 2, 0.1f);
    Object& eye = NewObject("Eye");
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 30;
    // Scales with the model so that small ones aren't cut off: radius 3 gives 0.15, while radius
    // 0.1 would give 0.005 and is raised to 0.02.
    camera.nearClip = std::max(radius * 0.05f, 0.02f);
    // Puts the camera where a ball of radius times `frameFill` just touches the edges of the view.
    // Radius 3 gives 3.75 / sin 15°, about 14.5.
    const float distance = radius * frameFill / Sin(camera.fieldOfView / 2);
    const Quat look = Euler(options.elevation, 180, 0);  // facing the model's front
    // The bounds are in the copy's own space, so their center has to be taken through its turn
    // before the camera can aim at it.
    const Vec3 center = copy.PointToWorld(bounds.Center());
    eye.SetPose({center - look * axis::forward * distance, look});
    // The camera must be in place before this frame runs, because `ReadFrame` then picks up what
    // the frame drew.
    clock.Advance(1 / 60.0);
    Engine::Current().RunFrame();
    const bool saved = SavePng(renderer.ReadFrame(), path);
    // Hidden now, as destruction waits for the end of the next frame, which draws the next model.
    copy.Hide();
    eye.Hide();
    copy.Destroy();
    eye.Destroy();
    return saved;
}

int Run(const Options& options) {
    // Declared before the engine so that it is destroyed after it, as the renderer holds on to the
    // window. The optional lets it be built inside the `try` and live on beyond it.
    std::optional<Window> window;
    try {
        window.emplace(WindowSettings{.title = "Turntable", .size = options.size, .offscreen = true});
    } catch (const WindowError& error) {
        std::fprintf(stderr, "turntable: %s\n", error.what());
        return 1;
    }
    // Time moves by the fixed steps given to `Advance`, so a clip reaches the same pose however
    // long the drawing takes.
    SimulatedClock clock;
    Engine engine(clock);
    Renderer& renderer = engine.Install<Renderer>(*window);
    content::RegisterGame();
    Scenes::Add("Turntable", [](Object&) { Stage(); });
    Scenes::Load("Turntable");
    clock.Advance(1 / 60.0);
    engine.RunFrame();

    // The word counts only when it stands alone; next to other names it is looked up as a template
    // like them.
    const bool all = options.names.size() == 1 && options.names[0] == "all";
    const std::vector<std::string> names = all ? AllNames() : options.names;
    bool good = true;
    for (const std::string& name : names) {
        // One name goes to the file given; several go into the folder given, one file each.
        const std::filesystem::path path =
            names.size() == 1 && !all
                ? std::filesystem::path(options.out)
                : std::filesystem::path(options.out) / (name + (options.broken ? "-broken" : "") + ".png");
        // `Shoot` stands to the left of `&&` so that it still runs after an earlier failure. One
        // bad name makes the exit code 1 but doesn't stop the remaining pictures.
        good = Shoot(name, options, renderer, clock, path) && good;
    }
    return good ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string size;
    CLI::App app{"Draws a model on a turntable into a picture."};
    app.add_option("names", options.names, "Templates to draw, or \"all\"")->required();
    app.add_option("--out", options.out, "The picture, or the folder for several");
    app.add_option("--angle", options.angle, "Degrees that the model turns to the right");
    app.add_option("--elevation", options.elevation, "Degrees that the camera looks down");
    app.add_flag("--broken", options.broken, "Show props in their broken form");
    app.add_option("--clip", options.clip, "One of the people's clips to play, such as Run");
    app.add_option("--at", options.clipTime, "Seconds into the clip");
    app.add_option("--size", size, "The picture's size in pixels, as WIDTHxHEIGHT")
        ->check(CLI::Validator([](std::string& text) { return ParseWindowSize(text) ? "" : "expected WIDTHxHEIGHT"; },
                               "WxH"));
    CLI11_PARSE(app, argc, argv);
    // The validator has already turned away any text that doesn't parse, so the result can be
    // dereferenced here.
    if (!size.empty()) options.size = *ParseWindowSize(size);
    // The names are a required option, so the first one exists. The folder is made up front under
    // the same condition by which `Run` treats the output as a folder.
    if (options.names.size() > 1 || options.names[0] == "all") std::filesystem::create_directories(options.out);
    return Run(options);
}
