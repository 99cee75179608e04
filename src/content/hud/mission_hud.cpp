#include "content/hud/hud_layout.h"
#include "content/hud/mission_screens.h"
#include "engine/audio/audio_source.h"
#include "engine/time/tween_preset.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_manager.h"

namespace kestrun::content::hud {
namespace {

constexpr Vec2 skipSize{180, style::thumb};
constexpr float beepVolume = 0.7f;
// The hint that sends the hero to the weapon store: the Weapons button swells and shrinks back, with words beside.
constexpr float hintSwell = 1.25f;         ///< of the button's size at its largest
constexpr float hintLeg = 0.5f;            // s of one swell or one shrink
constexpr int hintLegs = 8;                ///< even, so that it ends at the button's own size
constexpr Vec2 hintSize{300, 84};          // reference px
constexpr float hintGap = style::spacing;  // reference px between the words and the button

Object& Hidden(Object& object) {
    object.Hide();
    return object;
}

/// Words that fill a panel inside its padding, less `right` reference pixels at the right.
ui::Text& FillWith(Object& panel, std::string_view name, float size, float right = 0) {
    ui::Text& words = AddLabel(panel, name, "", size);
    ui::RectTransform& rect = words.Rect();
    rect.Stretch(style::padding / 2);
    rect.size.x -= right;
    rect.position.x -= right / 2;
    return words;
}

void AddClock(game::GameplayController& hub, Object& hud) {
    Object& clock = Hidden(AddPanel(hud, "MissionClock", layout::clockSize));
    layout::PlaceAt(clock, layout::clock);
    ui::Text& time = FillWith(clock, "Time", style::headingText);
    time.style.bold = true;
    auto& timer = clock.Add<game::ZTimer>();
    timer.mission_time_text = time;
    auto& beep = clock.Add<AudioSource>();
    beep.clip = AudioClip::Load("WarningBeep");
    beep.volume = beepVolume;
    timer.beepAudioSource = beep;
    hub.timer = timer;
}

/// The statement's lines, with Skip at the right; the set-ups show the button a moment after the first line.
void AddStatement(game::GameplayController& hub, Object& hud) {
    Object& box = Hidden(AddPanel(hud, "MissionStatement", layout::statementSize));
    layout::PlaceAt(box, layout::statement);
    hub.dialogText = FillWith(box, "Line", style::smallText, skipSize.x + style::spacing);
    ui::Button& skip = AddButton(box, "Skip", "Skip", ButtonLook::Secondary, skipSize);
    Place(skip.Self(), {1, 0.5f}, {-style::padding / 2, 0});
    skip.Self().Hide();
    hub.skipButton = skip;
    hub.dialogPanel = box;
}

void AddBanner(game::MissionManager& missions, Object& hud) {
    Object& banner = Hidden(AddPanel(hud, "MissionMessage", layout::bannerSize));
    layout::PlaceAt(banner, layout::banner);
    ui::Text& words = FillWith(banner, "Message", style::smallText);
    words.Self().Add<ui::CanvasGroup>();
    missions.MsgScreen = banner;
    missions.MsgText = words;
}

void AddEnemyCounter(game::MissionManager& missions, Object& hud) {
    ui::Text& left = AddCounter(hud, "EnemiesLeft", Icon::Aim, palette::danger, "");
    Object& counter = Hidden(*left.Self().Parent());
    layout::PlaceAt(counter, layout::enemyCounter);
    missions.EnemyCounterObj = counter;
    missions.EnemyCounterText = left;
}

/// A mission that hands the hero a gun fight points at the Weapons button; the manager plays the hint.
void AddStoreHint(game::MissionManager& missions, Object& hud) {
    const Ref<Object> weapons = hud.Find("Weapons");
    if (!weapons) return;
    Object& words = AddPanel(*weapons, "StoreHint", hintSize);
    // The manager shows the button's first child for the hint. It stands beyond the Grenade button at the left,
    // which it would cover right beside.
    words.SetSiblingIndex(0);
    const float beyondGrenade = layout::weapons.middle.x - layout::grenade.middle.x;
    Place(words, {0, 0.5f}, {-(beyondGrenade + hintGap), 0}).pivot = {1, 0.5f};
    AddLabel(words, "Words", "Take a gun", style::bodyText, palette::coin).style.bold = true;
    words.Hide();
    weapons->Add<TweenPreset>(
        tween::ScaleTo(*weapons, Vec3{hintSwell}, hintLeg).With(Ease::InOutQuad).PingPong(hintLegs));
    missions.OpenStoreBtn = weapons;
}

}  // namespace

void AddMissionHud(game::GameplayController& hub, game::MissionManager& missions, Object& hud) {
    AddClock(hub, hud);
    AddStatement(hub, hud);
    AddBanner(missions, hud);
    AddEnemyCounter(missions, hud);
    AddStoreHint(missions, hud);
}

}  // namespace kestrun::content::hud
