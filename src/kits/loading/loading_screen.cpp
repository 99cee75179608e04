#include "kits/loading/loading_screen.h"

#include "engine/core/fault.h"
#include "engine/core/static.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace kestrun::loading {
namespace {

Static<Ref<LoadingScreen>> overlay;

}  // namespace

void LoadingScreen::LoadScene(std::string_view scene) {
    if (!Scenes::Exists(scene)) return Faults::Report("There is no scene " + std::string(scene) + " to load");
    if (!overlay) {
        const Template look = Templates::Find(screenTemplate);
        if (!look) return Faults::Report("There is no loading screen to load " + std::string(scene) + " behind");
        Object& made = Instantiate(look);
        Scenes::KeepAcrossLoads(made);
        overlay = made.Get<LoadingScreen>();
        if (!overlay) return Faults::Report("The loading screen " + made.Path() + " has no LoadingScreen");
    }
    LoadingScreen& screen = *overlay;
    // A second ask before the scene runs, such as a second press of its button, would build it twice.
    if (screen.awaited == scene) return;
    screen.StopAllRoutines();
    screen.Self().Show();
    screen.Run(screen.Load(std::string(scene)));
}

bool LoadingScreen::IsLoading() { return overlay && overlay->loading; }

void LoadingScreen::Created() {
    Scenes::OnLoaded().Add(*this, [this](std::string_view name) {
        if (name == awaited) awaited.clear();
    });
}

Routine LoadingScreen::Load(std::string scene) {
    loading = true;
    Time::SetScale(1);
    if (group) {
        group->SetAlpha(1);
        group->blocksRaycasts = true;
    }
    SetFill(0);
    // The overlay is drawn in this frame; the load takes effect at its end.
    awaited = scene;
    Scenes::Load(scene);
    const float start = Time::RealNow();
    while (!awaited.empty() || Time::RealNow() - start < shortestShown) {
        SetFill(loadedShare * Clamp01((Time::RealNow() - start) / shortestShown));
        co_await NextFrame{};
    }
    SetFill(1);
    // The scene runs beneath: it may be touched while the overlay fades.
    if (group) group->blocksRaycasts = false;
    const float fadeStart = Time::RealNow();
    while (group && Time::RealNow() - fadeStart < fadeTime) {
        group->SetAlpha(1 - (Time::RealNow() - fadeStart) / fadeTime);
        co_await NextFrame{};
    }
    loading = false;
    Self().Hide();
}

void LoadingScreen::SetFill(float share) {
    if (progressFill) progressFill->fillAmount = share;
}

}  // namespace kestrun::loading
