#include "game/frontend/tutorial.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/frontend/menu_manager.h"
#include "kits/loading/loading_screen.h"

namespace kestrun::game {

void MTutorial::StartTutorial() { Run(Step()); }

Routine MTutorial::Step() {
    co_await Seconds{delay};
    // A second chain, or a list shorter than its steps, finds nothing left to show.
    if (index >= static_cast<int>(controls.size())) co_return;
    if (const Ref<Object>& control = controls[index]) control->Show();
    ++index;
    Log::Info("Tutorial step {}", index);
    if (index >= static_cast<int>(controls.size())) co_return;
    // A missing delay shows the next control at once rather than leaving the yard without its way out.
    delay = index < static_cast<int>(delays.size()) ? delays[index] : 0;
    Run(Step());
}

void MTutorial::StartGame() {
    // Saved before the load begins, so that a load cut short still counts the yard as done.
    Prefs::SetInt(MenuManager::tutorialKey, doneMarker);
    Prefs::Flush();
    loading::LoadingScreen::LoadScene(MenuManager::gameplayScene);
}

void TutorialEnabled::Enabled() {
    for (const Ref<Object>& object : objs) {
        if (object) object->Show();
    }
}

}  // namespace kestrun::game
