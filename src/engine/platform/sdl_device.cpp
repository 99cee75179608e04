/*
 * Answers the engine's questions about the machine through SDL, and through the system's list of
 * network interfaces for `IsOnline`. Nothing is kept between calls, so each answer is as fresh as
 * its source.
 */
#include "engine/platform/sdl_device.h"

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"

namespace kestrun {

bool SdlDevice::IsOnline() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool online = false;
    for (const ifaddrs* entry = interfaces; entry && !online; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read.
        const bool hasAddress =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        // The loop ends at the first interface that passes, so a later one cannot turn the answer
        // back to false.
        online = up && hasAddress && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return online;
}

int SdlDevice::MemoryMegabytes() const { return SDL_GetSystemRAM(); }

int SdlDevice::ProcessorCount() const { return SDL_GetCPUCount(); }

void SdlDevice::SetScreenSleep(bool allowed) {
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void SdlDevice::OpenAcceptedLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("could not open {}: {}", url, SDL_GetError());
}

std::filesystem::path SdlDevice::UserDataFolder() {
    char* folder = SDL_GetPrefPath("Kestrun", "Kestrun");
    if (!folder) return {};
    std::filesystem::path path = folder;
    // SDL allotted this text; the path holds its own copy by now.
    SDL_free(folder);
    return path;
}

}  // namespace kestrun
