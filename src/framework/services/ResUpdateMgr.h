#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Kestrel {

// Where newer content can be had. Each step throws when it fails. This base stands for the content that ships
// with the game, which is always up to date.
class ContentCatalogs {
public:
    virtual ~ContentCatalogs() = default;

    // Appends the catalogues that are out of date.
    virtual engine::Task Check(std::vector<std::string>& /*stale*/) { co_return; }
    virtual engine::Task Update(std::vector<std::string> /*stale*/) { co_return; }
};

// Brings the content's catalogues up to date.
class ResUpdateMgr {
public:
    static constexpr int kCheckStartedEvent = 11;

    static void SetCatalogs(std::shared_ptr<ContentCatalogs> catalogs);
    // A failure is logged, and `complete` is then not called.
    static void StartCheckUpdate(engine::Action complete);
};

}  // namespace Kestrel
