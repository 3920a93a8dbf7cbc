/*
 * Checks group loading and the content update check by collecting the callbacks' words in one
 * string, whose order is then compared. Both services finish their work over several frames, so
 * the tests run frames before they look. Failures are reported through the log, which the fixture
 * captures.
 */
#include "engine/core/Log.h"
#include "framework/core/Global.h"
#include "framework/services/GroupAssetManager.h"
#include "framework/services/ResUpdateMgr.h"
#include "support/engine/TestRun.h"

using namespace Kestrel;
using engine::Log::Level;

namespace {

struct Services : testing::Test {
    Services() { Global::Instance().Context = engine::Node::Create("Host")->AddComponent<ScriptBase>(); }

    TestRun run;
    engine::Log::Capture log;
    std::string outcomes;
};

TEST_F(Services, AGroupStaysUntilItsLastLoadIsGivenBack) {
    GroupAssetManager& groups = GroupAssetManager::Instance();
    const auto complete = [&] { outcomes += "complete "; };
    const auto failed = [&] { outcomes += "failed "; };
    groups.LoadAssetsList({"missing"}, complete, failed);
    run.Frames(5);
    // A list completes if some of it could be loaded and fails when nothing could. The missing
    // group is logged for each list, hence the two errors.
    groups.LoadAssetsList({"missing", "config"}, complete, failed);
    run.Frames(5);
    groups.LoadResAsync<engine::TextAsset>("config", "CfgName",
                                           [&](auto table) { outcomes += table->Name(); });
    run.Frames(5);
    EXPECT_EQ(outcomes, "failed complete CfgName");
    EXPECT_EQ(log.Count(Level::Error, "load group failed: missing"), 2);

    groups.UnLoadAB("config");
    // The list and the single asset each hold one load of the group, so it takes two unloads to
    // remove it.
    EXPECT_TRUE(groups.GetObject("config", "CfgName"));
    groups.UnLoadAB("config");
    EXPECT_FALSE(groups.GetObject("config", "CfgName"));
}

TEST_F(Services, TheUpdateCheckCompletesOnlyWhenTheContentIsUpToDate) {
    struct Unreachable : ContentCatalogs {
        engine::Task Check(std::vector<std::string>& stale) override {
            stale.push_back("main");
            co_return;
        }
        // The names are taken by value so that the coroutine still owns them after it has been
        // suspended for a frame.
        engine::Task Update(std::vector<std::string> stale) override {
            co_await engine::NextFrame();
            engine::Fail("{} is out of reach", stale.at(0));
        }
    };
    ResUpdateMgr::StartCheckUpdate([&] { outcomes += "shipped"; });
    ResUpdateMgr::SetCatalogs(std::make_shared<Unreachable>());
    ResUpdateMgr::StartCheckUpdate([&] { outcomes += "remote"; });
    run.Frames(3);

    // Without catalogs set, the first check completes. The second finds "main" out of date and
    // fails to update it, so its callback is never called and the reason goes to the log.
    EXPECT_EQ(outcomes, "shipped");
    EXPECT_TRUE(log.Has(Level::Error, "UpdateCatalogs Error\nmain is out of reach"));
}

}  // namespace
