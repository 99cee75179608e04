#include "game/core/base_game_manager.h"

#include "engine/core/static.h"
#include "engine/platform/device.h"

namespace kestrun::game {
namespace {

constexpr const char* storePage = "market://details?id=";

Static<BaseGameManager> instance;

}  // namespace

BaseGameManager& BaseGameManager::Instance() { return instance; }

void BaseGameManager::ResetMe() {
    MissionType.clear();
    GangsterKilledCount = 0;
    TotalGangsterToKill = 0;
    stuntCapturePointCount = 0;
    totalPointsToCapture = 0;
}

void BaseGameManager::RateUS() { Device::OpenLink(storePage + Device::ApplicationId()); }

}  // namespace kestrun::game
