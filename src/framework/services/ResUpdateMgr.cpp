/*
 * Runs a content update check as a task: the current catalogues say which of them are stale, those
 * are updated, and the caller is called back. Until SetCatalogs replaces it, the shared holder has
 * the base ContentCatalogs, which finds nothing stale, so a check simply completes.
 */
#include "framework/services/ResUpdateMgr.h"

#include "engine/core/Log.h"
#include "framework/core/Global.h"
#include "framework/events/EventMgr.h"

namespace Kestrel {
namespace {

struct ResUpdateMgrInner : Singleton<ResUpdateMgrInner> {
    std::shared_ptr<ContentCatalogs> catalogs = std::make_shared<ContentCatalogs>();
};

// Holds its own pointer, so a later SetCatalogs does not affect a check under way.
engine::Task CheckUpdate(std::shared_ptr<ContentCatalogs> catalogs, engine::Action complete) {
    // Follows the awaits, so that the log names the one that threw.
    const char* step = "CheckForCatalogUpdates";
    try {
        std::vector<std::string> stale;
        co_await catalogs->Check(stale);
        step = "UpdateCatalogs";
        if (stale.empty()) {
            engine::Log::Info("------------没有检测到更新--------------");
        } else {
            co_await catalogs->Update(stale);
        }
    } catch (const std::exception& error) {
        engine::Log::Error("{} Error\n{}", step, error.what());
        co_return;
    }
    if (complete) complete();
}

}  // namespace

void ResUpdateMgr::SetCatalogs(std::shared_ptr<ContentCatalogs> catalogs) {
    ResUpdateMgrInner::Instance().catalogs = std::move(catalogs);
}

void ResUpdateMgr::StartCheckUpdate(engine::Action complete) {
    EventMgr::FireEvent(kCheckStartedEvent);
    Global::StartTask(CheckUpdate(ResUpdateMgrInner::Instance().catalogs, std::move(complete)));
}

}  // namespace Kestrel
