#include "content/scenes/city_opening.h"

#include "content/hud/cut_scene_cover.h"
#include "engine/ui/canvas.h"
#include "game/core/enable_events.h"
#include "game/core/gameplay_controller.h"
#include "game/frontend/intro_cut_scene.h"
#include "kits/timeline/timeline.h"

namespace kestrun::content::scenes {
namespace {

using namespace hud;

constexpr int openingPriority = 10;  ///< the cover over every other canvas while the opening runs
constexpr float openingView = 55;    // degrees of the opening cameras' field of view
// Seconds of each clip's own time.
constexpr float sweepEnd = 5.5f;    // the first clip: in from the sea
constexpr float fadeAt = 5.2f;      // the fade that hides the cut between the first clip and the second
constexpr float glideEnd = 11.5f;   // the second: between the towers
constexpr float descentEnd = 4.5f;  // the third: down to the hero
/// The third clip's poses, in the hero's frame: from high behind to where the walking camera stands.
constexpr Vec3 descentFrom{7, 9, -14}, descentTo{0.55f, 1.9f, -4.2f}, heroLook{0, 1.5f, 0};

}  // namespace

void AddCityOpening(game::GameplayController& hub, Object& root) {
    Object& opening = root.AddChild("CityOpening");
    // First among the opening's objects, so that a later visit starts play before any clip begins.
    auto& manager = opening.AddChild("CutSceneManager").Add<game::CutSceneManager>();

    Object& canvas = opening.AddChild("OpeningCover");
    canvas.Add<ui::Canvas>().order = openingPriority;
    manager.BlankPanelScreen = AddBlankPanel(canvas);
    ui::Button& skipFirst = AddCutSkip(canvas);
    manager.SkipBtn1 = skipFirst.Self();
    ui::Button& skipLast = AddCutSkip(canvas);
    skipLast.Self().Hide();
    manager.SkipBtn2 = skipLast.Self();

    // The first two clips, on one camera in the world.
    Object& clips = opening.AddChild("OpeningClips");
    auto& sweep = clips.Add<timeline::Timeline>();
    Object& high = AddCutCamera(clips, "OpeningCamera", openingView);
    sweep.Move(high)
        .Looking(0, {-260, 110, -620}, {0, 20, 0})
        .Looking(sweepEnd, {-120, 70, -260}, {0, 10, 40}, Ease::OutQuad)
        .Looking(sweepEnd + 0.01f, {-285, 5, -330}, {-275, 8, 0})
        .Looking(glideEnd, {-270, 24, -60}, {0, 30, 60}, Ease::InOutQuad);
    sweep.Show(*hub.canvasGroup).At(0, false);
    sweep.Show(*hub.playerCamera).At(0, false);
    sweep.Signal(fadeAt).Add(manager, &game::CutSceneManager::PlayBlankScreen);
    sweep.onFinished.Add(manager, &game::CutSceneManager::SkipClip2);
    skipFirst.onClick.Add(sweep, &timeline::Timeline::Skip);

    // The third, in the hero's frame wherever the hero was put.
    Object& descent = opening.AddChild("OpeningClip3");
    const Ref<game::GameplayController> hubRef = hub;
    const Ref<Object> descentRef = descent;
    descent.Add<game::EnableCams>().OnEnableEvent.Add(descent, [hubRef, descentRef] {
        if (hubRef->player) descentRef->SetPose(hubRef->player->WorldPose());
    });
    auto& last = descent.Add<timeline::Timeline>();
    Object& low = AddCutCamera(descent, "OpeningCamera", openingView);
    last.Move(low).Looking(0, descentFrom, heroLook).Looking(descentEnd, descentTo, heroLook, Ease::InOutQuad);
    last.Show(skipLast.Self()).At(0, true);
    last.onFinished.Add(manager, &game::CutSceneManager::StartGameEvent);
    skipLast.onClick.Add(manager, &game::CutSceneManager::StartGameEvent);
    descent.Hide();
    manager.Clip3 = descent;
    // The first clip's end hides its camera; the fade covers the cut.
    const Ref<Object> clipsRef = clips;
    sweep.onFinished.Add(manager, [clipsRef] { clipsRef->Hide(); });

    const Ref<Object> openingRef = opening;
    manager.OnGameStart.Add(manager, [hubRef, openingRef] {
        openingRef->Hide();
        if (hubRef->canvasGroup) hubRef->canvasGroup->Show();
        if (hubRef->playerCamera) hubRef->playerCamera->Show();
    });
}

}  // namespace kestrun::content::scenes
