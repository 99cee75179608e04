/// The game's state that crosses scenes: the chosen hero and gun, and the running mission's counts and reward.
#pragma once

#include <string>

namespace kestrun::game {

struct BaseGameManager {
    bool isInMission = false;
    int stuntCapturePointCount = 0;
    int totalPointsToCapture = 0;
    int GangsterKilledCount = 0;
    int TotalGangsterToKill = 0;
    int GunNumber = 1;  ///< the chosen gun's item set
    std::string MissionType;
    int reward = 1000;                     ///< coins that the running mission pays
    std::string playerName = "Kestrun_0";  ///< the template of the chosen hero

    /// The one record, made on first use. It lasts until the engine ends.
    static BaseGameManager& Instance();

    /// Forgets the mission that ended, keeping the choices of hero, gun and reward.
    void ResetMe();
    /// Opens the store's page of this game.
    void RateUS();
    /// Open the remote links to the maker's other games and to the privacy policy.
    void MoreApps();
    void PrivacyPolicy();
    /// Asks for the channel's link, which the game leaves empty.
    void Youtube();
};

}  // namespace kestrun::game
