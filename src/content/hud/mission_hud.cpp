#include "content/hud/mission_hud.h"

#include "content/hud/hud_layout.h"
#include "engine/audio/audio_source.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_manager.h"

namespace kestrun::content::hud {
namespace {

constexpr Vec2 skipSize{180, style::thumb};
constexpr float beepVolume = 0.7f;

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
    hub.dialogText = FillWith(box, "Line", style::bodyText, skipSize.x + style::spacing);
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

}  // namespace

void AddMissionHud(game::GameplayController& hub, game::MissionManager& missions, Object& hud) {
    AddClock(hub, hud);
    AddStatement(hub, hud);
    AddBanner(missions, hud);
    AddEnemyCounter(missions, hud);
}

}  // namespace kestrun::content::hud
