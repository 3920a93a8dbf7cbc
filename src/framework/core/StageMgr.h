#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Kestrel {

// One phase of the application.
class StageBase : public engine::Object {
public:
    virtual void OnReady() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}

    // The stage may be entered.
    bool IsReady = true;
    // Its loading is done.
    bool IsWorkFinish = true;
};

// Keeps the stages, of which one is current.
class StageMgr {
public:
    // Throws when the class was added before.
    template <class T>
    static void AddStage() {
        Add(engine::TypeName<T>(), std::make_unique<T>());
    }
    // Readies the stage, enters it in the first frame in which it is ready, and then exits the old one.
    template <class T>
    static void ChangeStage() {
        Change(engine::TypeName<T>());
    }
    template <class T>
    static void RemoveStage() {
        Remove(engine::TypeName<T>());
    }
    static bool IsStageWorkFinish();

private:
    static void Add(const std::string& name, std::unique_ptr<StageBase> stage);
    static void Change(const std::string& name);
    static void Remove(const std::string& name);
};

}  // namespace Kestrel
