/*
 * Checks what the log and the fault store print, pass on and keep, also when several threads write
 * at once. Both are global, so the fixture removes its listener and turns verbose off after each
 * test, and the fault test empties the store before it counts. Printed text is read by capturing
 * stderr.
 */
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace kestrun {
namespace {

class LogTest : public testing::Test {
protected:
    LogTest() {
        Log::SetListener([this](std::string_view line) { heard.emplace_back(line); });
    }
    ~LogTest() override {
        // The listener holds this fixture's address, so it must be gone before heard is destroyed.
        Log::SetListener({});
        Log::SetVerbose(false);
    }

    std::vector<std::string> heard;
};

TEST_F(LogTest, SilentUnlessVerboseButNoticesAlwaysPrint) {
    testing::internal::CaptureStderr();
    Log::Error("quiet {}", 1);
    Log::Notice("the disk is {}", "full");
    Log::SetVerbose(true);
    Log::Warning("loud {}", 2);
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(printed.find("quiet"), std::string::npos);
    EXPECT_NE(printed.find("the disk is full"), std::string::npos);
    EXPECT_NE(printed.find("loud 2"), std::string::npos);
    ASSERT_EQ(heard.size(), 3u);
    // The listener gets the quiet line too: verbose governs printing only.
    EXPECT_NE(heard[0].find("quiet 1"), std::string::npos);
}

TEST_F(LogTest, LinesFromManyThreadsArriveWhole) {
    constexpr int threads = 8;
    constexpr int lines = 500;
    std::vector<std::thread> writers;
    for (int thread = 0; thread < threads; ++thread) {
        writers.emplace_back([thread] {
            // heard has no lock, so the test relies on the log calling its listener from one
            // thread at a time.
            for (int line = 0; line < lines; ++line) Log::Info("thread {} line {} end", thread, line);
        });
    }
    for (std::thread& writer : writers) writer.join();
    ASSERT_EQ(heard.size(), size_t{threads * lines});
    for (const std::string& line : heard) ASSERT_TRUE(line.starts_with("thread ") && line.ends_with(" end")) << line;
}

TEST(Faults, AlwaysPrintAndTheFirstHundredAreKept) {
    Faults::Take();
    testing::internal::CaptureStderr();
    Guarded("a test step", [] { throw std::runtime_error("gone"); });
    std::vector<std::thread> reporters;
    for (int thread = 0; thread < 3; ++thread) {
        reporters.emplace_back([] {
            for (int fault = 0; fault < 50; ++fault) Faults::Report("another");
        });
    }
    for (std::thread& reporter : reporters) reporter.join();
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_NE(printed.find("a test step: gone"), std::string::npos);
    const std::vector<std::string> taken = Faults::Take();
    // 1 + 3 * 50 = 151 faults were reported and the first 100 stay. The guarded one came before
    // the threads began, so it is at the front.
    ASSERT_EQ(taken.size(), 100u);
    EXPECT_NE(taken[0].find("gone"), std::string::npos);
    EXPECT_TRUE(Faults::Take().empty());
    Faults::Report("after taking");
    // Taking the faults makes room for new ones.
    EXPECT_EQ(Faults::Take().size(), 1u);
}

}  // namespace
}  // namespace kestrun
