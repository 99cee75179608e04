/// The real device, except that it reports no network, as `--offline` asks.
#pragma once

#include "engine/platform/device.h"

namespace kestrun {

class OfflineDevice final : public DeviceServices {
public:
    explicit OfflineDevice(DeviceServices& real) : real(real) {}

    bool IsOnline() const override { return false; }
    int MemoryMegabytes() const override { return real.MemoryMegabytes(); }
    int ProcessorCount() const override { return real.ProcessorCount(); }
    void SetScreenSleep(bool allowed) override { real.SetScreenSleep(allowed); }
    void OpenAcceptedLink(const std::string& url) override { real.OpenAcceptedLink(url); }

private:
    DeviceServices& real;
};

}  // namespace kestrun
