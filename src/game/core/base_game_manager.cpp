/*
 * Keeps one static record that any scene can reach, and opens outside links through the device.
 */
#include "game/core/base_game_manager.h"

#include "engine/core/static.h"
#include "engine/platform/device.h"
#include "game/ads/remote_configuration.h"

namespace kestrun::game {
namespace {

constexpr const char* storePage = "market://details?id=";

Static<BaseGameManager> instance;

}  // namespace

BaseGameManager& BaseGameManager::Instance() { return instance; }

// Leaves isInMission as it is, along with the hero, gun and reward.
void BaseGameManager::ResetMe() {
    MissionType.clear();
    GangsterKilledCount = 0;
    TotalGangsterToKill = 0;
    stuntCapturePointCount = 0;
    totalPointsToCapture = 0;
}

void BaseGameManager::RateUS() { Device::OpenLink(storePage + Device::ApplicationId()); }

void BaseGameManager::MoreApps() {
    // The address comes from the remote settings object, so the button does nothing until that
    // object exists.
    if (RemoteConfigurationSetting::instance) Device::OpenLink(RemoteConfigurationSetting::instance->moreGames);
}

void BaseGameManager::PrivacyPolicy() {
    if (RemoteConfigurationSetting::instance) Device::OpenLink(RemoteConfigurationSetting::instance->privacyPolicy);
}

void BaseGameManager::Youtube() { Device::OpenLink(""); }

}  // namespace kestrun::game
