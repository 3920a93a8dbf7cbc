/*
 * Holds the stages by class name and switches between them in a task on Global's Context, which
 * therefore has to be set before a change.
 */
#include "framework/core/StageMgr.h"

#include "engine/core/Log.h"
#include "framework/core/Global.h"
#include "framework/core/Singleton.h"

namespace Kestrel {
namespace {

struct StageMgrInner : Singleton<StageMgrInner> {
    std::map<std::string, std::shared_ptr<StageBase>> dict;
    std::shared_ptr<StageBase> currentStage;

    // The task shares ownership of nextStage, so Remove cannot destroy it during the wait.
    engine::Task Change(std::shared_ptr<StageBase> nextStage) {
        nextStage->OnReady();
        while (!nextStage->IsReady) co_await engine::NextFrame();
        // While OnEnter runs, currentStage is still the old stage.
        nextStage->OnEnter();
        if (currentStage) currentStage->OnExit();
        currentStage = nextStage;
    }
};

}  // namespace

void StageMgr::Add(const std::string& name, std::unique_ptr<StageBase> stage) {
    if (!StageMgrInner::Instance().dict.emplace(name, std::move(stage)).second) {
        engine::Fail("the stage {} was added twice", name);
    }
}

void StageMgr::Change(const std::string& name) {
    auto& inner = StageMgrInner::Instance();
    const auto stage = inner.dict.find(name);
    // An unknown stage, or the current one, is ignored without an error.
    if (stage != inner.dict.end() && stage->second != inner.currentStage)
        Global::StartTask(inner.Change(stage->second));
}

void StageMgr::Remove(const std::string& name) { StageMgrInner::Instance().dict.erase(name); }

bool StageMgr::IsStageWorkFinish() {
    const auto& stage = StageMgrInner::Instance().currentStage;
    // True before the first stage is entered; during a change the old stage answers.
    return !stage || stage->IsWorkFinish;
}

}  // namespace Kestrel
