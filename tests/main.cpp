#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace {

// Keeps passing tests quiet, shows the log of a failed one, and fails a test on any unhandled error that it
// did not take with a Log::Capture of its own.
class LogWatcher : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { log.emplace(); }

    void OnTestEnd(const testing::TestInfo& test) override {
        if (log->Count(engine::Log::Level::Unhandled) > 0) ADD_FAILURE() << "An unhandled error was logged";
        if (test.result()->Failed()) {
            for (const auto& line : log->Lines()) std::fprintf(stderr, "log: %s\n", line.text.c_str());
        }
        log.reset();
    }

    std::optional<engine::Log::Capture> log;
};

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The graphics driver holds memory in its globals, which would look leaked once it was unloaded.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new LogWatcher);
    return RUN_ALL_TESTS();
}
