/*
 * Checks which links may be opened, that facts and requests pass between the static Device calls
 * and the services in use, and that the desktop gives plausible figures. Most checks go through a
 * recording device with fixed answers, while the real one is asked directly.
 */
#include "engine/platform/device.h"

#include "engine/platform/sdl_device.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

// Answers with fixed facts and keeps what it is told. Links arrive here only after Device has
// accepted them, so the list shows what got through.
class RecordingDevice final : public DeviceServices {
public:
    bool IsOnline() const override { return true; }
    int MemoryMegabytes() const override { return 3000; }
    int ProcessorCount() const override { return 1; }
    void SetScreenSleep(bool allowed) override { sleepAllowed = allowed; }
    void OpenAcceptedLink(const std::string& url) override { opened.push_back(url); }

    bool sleepAllowed = true;
    std::vector<std::string> opened;
};

class DeviceTest : public EngineTest {
protected:
    DeviceTest() { Device::Use(recording); }
    // The engine goes before the device it uses.
    ~DeviceTest() override { engine.reset(); }

    // Members declared here are destroyed before those of the base fixture, so without the reset
    // in the destructor the engine would outlive the device it uses.
    RecordingDevice recording;
    SdlDevice real;
};

TEST_F(DeviceTest, OpensOnlyWebAndStoreLinks) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme may be in capitals, but something must follow it, and a leading space is refused.
    const Case cases[] = {
        {"https://kestrun.example/privacy", true},
        {"http://kestrun.example", true},
        {"HTTPS://kestrun.example", true},
        {"market://details?id=com.kestrun.game", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@kestrun.example", false},
        {" https://kestrun.example", false},
    };
    std::vector<std::string> expected;
    for (const Case& each : cases) {
        EXPECT_EQ(Device::OpenLink(each.url), each.opens) << '"' << each.url << '"';
        if (each.opens) expected.emplace_back(each.url);
    }
    // Accepted links arrive in order and spelled as given, capitals included.
    EXPECT_EQ(recording.opened, expected);
}

TEST_F(DeviceTest, PassesFactsAndRequestsOn) {
    EXPECT_TRUE(Device::IsOnline());
    EXPECT_EQ(Device::MemoryMegabytes(), 3000);
    EXPECT_EQ(Device::ProcessorCount(), 1);
    EXPECT_GE(Device::RealProcessorCount(), 1);
    EXPECT_EQ(Device::ApplicationId(), "com.kestrun.game");
    Device::SetScreenSleep(false);
    EXPECT_FALSE(recording.sleepAllowed);
    EXPECT_FALSE(engine->QuitRequested());
    Device::Quit();
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(DeviceTest, TheDesktopReportsItsMachine) {
    EXPECT_GT(real.MemoryMegabytes(), 256);
    EXPECT_GE(real.ProcessorCount(), 1);
}

}  // namespace
}  // namespace kestrun
