#include "content/missions/intro_mission.h"

#include "content/cast/cast.h"
#include "content/cast/clips.h"
#include "content/cast/controllers.h"
#include "content/hud/cut_scene_cover.h"
#include "content/missions/intro_screens.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/core/base_game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/intro_missions.h"
#include "kits/timeline/timeline.h"

namespace kestrun::content::missions {
namespace {

using namespace hud;

constexpr int coverOrder = 9;         ///< over the HUD, under the opening's cover
constexpr float cutFieldOfView = 50;  // degrees
constexpr float tauntVolume = 0.9f;

// Everything below is in the frame of the plaza's spawn point, where the hero stands at the start, turned to face
// the open paving beside the fountain.
constexpr float frameTurn = 90;   // degrees of yaw from the spawn point's facing
constexpr Vec3 gangAt{0, 0, 10};  // m ahead: the boss, facing the hero
constexpr Vec3 thugsAt[] = {{-2.2f, 0, 11.2f}, {2.4f, 0, 11}};
constexpr Vec3 walkTo{0, 0, 3.5f};  // m ahead, where the hero's double stops and the hero goes on
// The first clip: low in front of the gang, swinging round them as the boss draws.
constexpr float cut1End = 4.5f;  // s
constexpr Vec3 cut1From{4.5f, 1.1f, 4.5f}, cut1To{-3.5f, 1.8f, 6}, gangLook{0, 1.5f, 10};
constexpr float drawAt = 1.4f;                        // s into the first clip that the gang raise their guns
constexpr Vec3 gunInHand{0.05f, 1.36f, 0.5f};         // m from the feet: both hands, held out at aim
constexpr int standing = 0, walking = 1, aiming = 3;  ///< gaits of "AnimState"
// The second: behind the double as it walks up, ending where the walking camera stands behind the hero.
constexpr float cut2End = 4;    // s
constexpr float stopAt = 3.4f;  // s into the second clip that the double stops
constexpr Vec3 cut2From{2.5f, 2.6f, -6}, cut2To{0.55f, 1.9f, -0.7f}, cut2Look{0, 1.5f, 10};
// The third: close on the double, rising over the empty square with the towers beyond.
constexpr float cut3End = 5;  // s
constexpr Vec3 cut3From{1.2f, 1.7f, 6}, cut3To{-9, 16, -12}, cut3Look{0, 1.6f, 3.5f}, cut3LookFar{0, 12, 60};

/// The hero's double wears the chosen hero's look.
int ChosenHero() {
    for (int hero = 0; hero < cast::heroCount; ++hero) {
        if (cast::HeroLook(hero).name == game::BaseGameManager::Instance().playerName) return hero;
    }
    return 0;
}

/// The HUD goes while a clip plays, and is back at its end, skipped or not.
void CoverHud(game::GameplayController& hub, timeline::Timeline& cut, float end) {
    if (hub.canvasGroup) cut.Show(*hub.canvasGroup).At(0, false).At(end, true);
}

/// People of the cut scenes take their gait from the animator's "AnimState": 0 stands, 1 walks, 3 aims.
void SetGait(Animator& person, int state) { person.SetInteger("AnimState", state); }

/// The boss and two of his gang, facing the hero; they draw in the first clip, and stand drawn once it is over.
Object& AddGang(Object& intro, timeline::Timeline& cut) {
    Object& gang = intro.AddChild("Villain");
    for (const auto& [look, at] : {std::pair{"Villain", gangAt}, {"Gang_1", thugsAt[0]}, {"Gang_2", thugsAt[1]}}) {
        Object& person = InstantiateUnder(Templates::Find(look), gang);
        person.SetLocalPose({at, YawRotation(180)});
        person.Show();
        InstantiateUnder(Templates::Find("Pistol"), person.AddChild("Weapons", gunInHand)).Show();
        const Ref<Animator> animator = person.GetInChildren<Animator>();
        if (!animator) continue;
        cut.Signal(drawAt).Add(*animator, [animator] { SetGait(*animator, aiming); });
        cut.onFinished.Add(*animator, [animator] { SetGait(*animator, aiming); });
    }
    return gang;
}

}  // namespace

Ref<Object> AddIntroMission(game::GameplayController& hub, Object& root) {
    const Ref<Object> spawns = root.Find("PlayerSpawns");
    if (!spawns || spawns->ChildCount() == 0) return {};
    const Pose plaza = spawns->Child(0).WorldPose();
    Object& holder = root.AddChild(introHolder, plaza.position, plaza.rotation * YawRotation(frameTurn));
    holder.Hide();
    Object& intro = holder.AddChild("IntroMission");
    intro.Hide();
    auto& mission = intro.Add<game::Mission01>();
    mission.MissionObject = intro;
    auto& taunt = intro.Add<AudioSource>();
    taunt.clip = AudioClip::Load("Taunt2");
    taunt.volume = tauntVolume;

    Object& canvas = intro.AddChild("IntroCover");
    canvas.Add<ui::Canvas>().order = coverOrder;
    const IntroSkips skips = AddIntroScreens(canvas, mission);
    ui::Button& skipFirst = *skips.first;
    ui::Button& skipLast = *skips.last;

    // The double, who walks up to the gang in the second clip and looks on in the third.
    Object& dummy = intro.AddChild("DummyPlayer");
    Animator& dummyMoves = cast::BuildPerson(dummy, cast::HeroLook(ChosenHero()), cast::PersonController());
    mission.DummyPlayer = dummy;
    dummy.Hide();

    Object& first = intro.AddChild("IntroCut1");
    auto& cut1 = first.Add<timeline::Timeline>();
    cut1.Move(AddCutCamera(first, "CutCamera", cutFieldOfView))
        .Looking(0, cut1From, gangLook)
        .Looking(cut1End, cut1To, gangLook);
    cut1.Show(skipFirst.Self()).At(0, true);
    CoverHud(hub, cut1, cut1End);
    cut1.Show(dummy).At(0, true);
    mission.Villain = AddGang(intro, cut1);
    first.Hide();
    mission.Mission_1Cutscene = first;

    Object& second = intro.AddChild("IntroCut2");
    auto& cut2 = second.Add<timeline::Timeline>();
    cut2.Move(AddCutCamera(second, "CutCamera", cutFieldOfView))
        .Looking(0, cut2From, cut2Look)
        .Looking(cut2End, cut2To, cut2Look, Ease::OutQuad);
    cut2.Move(dummy).At(0, {}).At(stopAt, {walkTo, {}}, Ease::Linear);
    const Ref<Animator> moves = dummyMoves;
    cut2.Signal(0).Add(dummyMoves, [moves] {
        SetGait(*moves, walking);
        moves->SetFloat("WalkAnimSpeed", Length(walkTo) / stopAt / cast::walkSpeed);
    });
    cut2.Signal(stopAt).Add(dummyMoves, [moves] { SetGait(*moves, standing); });
    cut2.onFinished.Add(dummyMoves, [moves] { SetGait(*moves, standing); });
    CoverHud(hub, cut2, cut2End);
    cut2.onFinished.Add(mission, &game::Mission01::EnablePlayer);
    second.Hide();
    mission.Mission_1Cutscene_2 = second;
    cut1.onFinished.Add(first, [firstRef = Ref<Object>(first), secondRef = Ref<Object>(second)] {
        firstRef->Hide();
        if (secondRef) secondRef->Show();
    });
    // Skip leaves both clips: the first's end starts the second, which ends at once.
    skipFirst.onClick.Add(cut1, &timeline::Timeline::Skip);
    skipFirst.onClick.Add(cut2, &timeline::Timeline::Skip);

    Object& third = intro.AddChild("IntroCut3");
    auto& cut3 = third.Add<timeline::Timeline>();
    Object& rising = AddCutCamera(third, "CutCamera", cutFieldOfView);
    cut3.Move(rising).Looking(0, cut3From, cut3Look).Looking(cut3End, cut3To, cut3LookFar, Ease::InOutQuad);
    cut3.Show(dummy).At(0, true).At(cut3End, false);
    cut3.Show(skipLast.Self()).At(0, true);
    CoverHud(hub, cut3, cut3End);
    cut3.onFinished.Add(mission, &game::Mission01::EnableObjectiveScreen);
    skipLast.onClick.Add(cut3, &timeline::Timeline::Skip);
    third.Hide();
    mission.Mission_1Cutscene_3 = third;

    return intro;
}

}  // namespace kestrun::content::missions
