/*
 * Bounces two buttons into place when the mode screen is enabled and undoes that when it is
 * disabled. Created records where they stood, Enabled tweens their x, and Disabled restores the
 * record, so that each opening starts from the same place. The other operations load a scene or
 * swap this screen for the character selection.
 */
#include "game/frontend/mode_selecter.h"

#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/menu_manager.h"
#include "kits/loading/loading_screen.h"

namespace kestrun::game {
namespace {

void SlideX(const Ref<ui::RectTransform>& button, float x, float seconds) {
    if (!button) return;
    // The lambdas outlive this call, so they hold a copy of their own and not the caller's
    // reference.
    const Ref<ui::RectTransform> moved = button;
    tween::Value(
        button->Self(), [moved] { return moved->position.x; }, [moved](float at) { moved->position.x = at; }, x,
        seconds)
        .With(Ease::OutBounce)
        .Play();
}

void PutBack(const Ref<ui::RectTransform>& button, Vec2 position) {
    if (!button) return;
    // A slide still running would carry x away from the restored place.
    tween::CancelAll(button->Self());
    button->position = position;
}

}  // namespace

void ModeSelecter::Created() {
    if (tutorialButton) tB = tutorialButton->position;
    if (careerButton) cB = careerButton->position;
}

void ModeSelecter::Enabled() {
    SlideX(tutorialButton, tutorialAt, arriveSeconds);
    SlideX(careerButton, careerAt, arriveSeconds);
}

void ModeSelecter::Disabled() {
    PutBack(tutorialButton, tB);
    PutBack(careerButton, cB);
}

void ModeSelecter::LoadTutorial() { loading::LoadingScreen::LoadScene(MenuManager::tutorialScene); }
void ModeSelecter::LoadGamePlay() { loading::LoadingScreen::LoadScene(MenuManager::gameplayScene); }

void ModeSelecter::GoBackToBigCharacter() {
    if (mainMenu) mainMenu->BackButtonAudio();
    LetsGoBack();
}

void ModeSelecter::LetsGoBack() {
    Self().Hide();
    if (bigCharacterSelection) bigCharacterSelection->Show();
}

}  // namespace kestrun::game
