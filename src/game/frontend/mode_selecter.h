/// The mode screen's two buttons, which bounce into place whenever the screen opens, and the scene loads that they
/// lead to.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::ui {
class RectTransform;
}

namespace kestrun::game {

class MenuManager;

class ModeSelecter : public Component {
public:
    static constexpr float tutorialAt = 700;   // reference px: the tutorial button's anchored x once in place
    static constexpr float careerAt = 0;       // reference px: the career button's
    static constexpr float arriveSeconds = 1;  // s of game time that the bounce into place takes

    Ref<ui::RectTransform> tutorialButton, careerButton;
    Ref<Object> bigCharacterSelection;  ///< shown on going back
    Ref<MenuManager> mainMenu;
    /// Where the buttons stood when the screen was made.
    Vec2 tB, cB;

    void LoadTutorial();
    void LoadGamePlay();
    /// Hides the mode screen for `bigCharacterSelection`, with the back sound or without.
    void GoBackToBigCharacter();
    void LetsGoBack();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game
