/// The device that the game runs on, as the desktop reports it.
#pragma once

#include <filesystem>

#include "engine/platform/device.h"

namespace kestrun {

/// Needs SDL's video to have been started for screen sleep.
class SdlDevice final : public DeviceServices {
public:
    /// Online means that some network interface other than loopback is up and has an address. Nothing is sent.
    bool IsOnline() const override;
    int MemoryMegabytes() const override;
    int ProcessorCount() const override;
    void SetScreenSleep(bool allowed) override;
    void OpenAcceptedLink(const std::string& url) override;

    /// The user's own folder for this game's saved values, made if missing; empty when the desktop has none.
    static std::filesystem::path UserDataFolder();
};

}  // namespace kestrun
