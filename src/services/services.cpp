/*
 * Drives the services once a frame, in the input phase, and reports when their start-up answers
 * are in.
 */
#include "services/services.h"

#include "engine/core/engine.h"

namespace kestrun::services {

Services& Services::Get() { return SystemOf<Services>(); }

bool Services::IsSettled() const {
    return remoteConfig.IsFetched() && !remoteConfig.IsBusy() && firstNetwork.IsInitialized() &&
           secondNetwork.IsInitialized() && consent.Status() != ConsentStatus::Unknown && !consent.IsBusy();
}

void Services::Run(Phase phase) {
    if (phase != Phase::Input) return;
    // The beat tells the watchdog's thread that the main thread is still running.
    watchdog.Beat();
    firstNetwork.Tick();
    secondNetwork.Tick();
    consent.Tick();
    remoteConfig.Tick();
}

}  // namespace kestrun::services
