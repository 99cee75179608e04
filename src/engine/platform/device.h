/// What the game may ask of the device it runs on. The program that runs the engine says which device that is:
/// the real one for the game, a simulated one for scripted play and tests.
#pragma once

#include <string>
#include <string_view>

namespace kestrun {

/// The facts and services of one kind of device. Main thread only.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual bool IsOnline() const = 0;
    virtual int MemoryMegabytes() const = 0;
    /// What the game should plan for; a scripted run reports 1, so that it repeats exactly.
    virtual int ProcessorCount() const = 0;
    virtual void SetScreenSleep(bool allowed) = 0;
    /// Called only with a link that `Device::OpenLink` has accepted.
    virtual void OpenAcceptedLink(const std::string& url) = 0;
};

struct Device {
    static bool IsOnline();
    static int MemoryMegabytes();
    static int ProcessorCount();
    /// The processors that are really there, for work such as baking that gives the same result on any number.
    static int RealProcessorCount();
    static std::string ApplicationId();
    static void SetScreenSleep(bool allowed);
    /// Opens only http, https and market links; an empty or other link opens nothing. True if it was handed on.
    static bool OpenLink(std::string_view url);
    /// Ends the game after this frame, as closing the window does.
    static void Quit();

    /// The device stays the program's, and must outlive every engine that uses it.
    static void Use(DeviceServices& services);
    /// Back to the built-in device: offline, with nothing to show links or keep the screen awake.
    static void UseNone();
};

}  // namespace kestrun
