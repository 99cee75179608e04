/*
 * Forwards the static calls of `Device` to the one `DeviceServices` object that a shared pointer
 * names: a quiet built-in one until `Use` puts another in its place. The real processor count, the
 * application id and quitting do not go through that pointer. Links are checked here before they
 * are handed on, so an implementation need not check them again.
 */
#include "engine/platform/device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

#include "engine/core/engine.h"

namespace kestrun {
namespace {

/// What a program that names no device gets: an offline machine that opens nothing.
class QuietDevice final : public DeviceServices {
public:
    bool IsOnline() const override { return false; }
    int MemoryMegabytes() const override { return 2048; }
    int ProcessorCount() const override { return 1; }
    void SetScreenSleep(bool) override {}
    void OpenAcceptedLink(const std::string&) override {}
};

QuietDevice quietDevice;
DeviceServices* device = &quietDevice;

bool HasAcceptedScheme(std::string_view url) {
    static constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "market://"};
    return std::ranges::any_of(schemes, [&](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char wanted, char given) {
                   return wanted == std::tolower(static_cast<unsigned char>(given));
               });
    });
}

}  // namespace

bool Device::IsOnline() { return device->IsOnline(); }
int Device::MemoryMegabytes() { return device->MemoryMegabytes(); }
int Device::ProcessorCount() { return device->ProcessorCount(); }
// The library may answer 0 when it cannot tell.
int Device::RealProcessorCount() { return std::max(1u, std::thread::hardware_concurrency()); }
std::string Device::ApplicationId() { return "com.kestrun.game"; }
void Device::SetScreenSleep(bool allowed) { device->SetScreenSleep(allowed); }

bool Device::OpenLink(std::string_view url) {
    if (!HasAcceptedScheme(url)) return false;
    device->OpenAcceptedLink(std::string(url));
    return true;
}

void Device::Quit() { Engine::Current().RequestQuit(); }

void Device::Use(DeviceServices& services) { device = &services; }
void Device::UseNone() { device = &quietDevice; }

}  // namespace kestrun
