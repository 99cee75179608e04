/// The keys of the saved values that more than one place reads or writes.
#pragma once

namespace kestrun::game::saved {

inline constexpr const char* coins = "coins";            ///< int, the coin balance
inline constexpr const char* firstRunDone = "myotp";     ///< int, 1 once the first run's defaults are written
inline constexpr const char* volume = "volume";          ///< float, master volume 0..1
inline constexpr const char* spawnPoint = "Spawnpoint";  ///< int, index of the chosen spawn point
inline constexpr const char* totalMissionDone = "TotalMissionDone";  ///< int
inline constexpr const char* canBuyAmmo = "CanBuyAmmo";              ///< int, 1 while more ammunition can be bought
inline constexpr const char* powersGranted = "powers";  ///< int, 1 once the first stock of charges is given
/// Followed by 1, 2 or 3: int, the charges left of that power.
inline constexpr const char* powerPrefix = "power";
inline constexpr const char* grenade = "grenade";          ///< int, grenades left
inline constexpr const char* demoMission = "demoMission";  ///< int, 1 once the intro mission was played
/// After the mission's kind word: completions of that kind.
inline constexpr const char* missionSuffix = "Mission";

}  // namespace kestrun::game::saved
