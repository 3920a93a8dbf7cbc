#pragma once

#include "engine/scene/Node.h"
#include "framework/core/Singleton.h"

// The node that carries the scene's singleton components.
class SingletonHost : Kestrel::Singleton<SingletonHost> {
public:
    static engine::Node* Instance() {
        engine::Ref<engine::Node>& host = Singleton::Instance().host;
        if (!host) host = engine::Node::Create("SingletonGO");
        return host;
    }

private:
    friend Singleton;
    engine::Ref<engine::Node> host;
};

// The base of a component of which a run has one, put on the shared host when it is first asked for.
// A subclass with an OnCreate or OnDestroy of its own calls the base's.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    // Null once the component has been destroyed, so that nothing brings it back while the game shuts down.
    static T* Instance() {
        State& state = State::Instance();
        if (state.appExit) return nullptr;
        if (!state.instance) state.instance = SingletonHost::Instance()->GetOrAddComponent<T>();
        return state.instance;
    }

protected:
    void OnCreate() override {
        State& state = State::Instance();
        if (!state.instance) state.instance = static_cast<T*>(this);
    }
    void OnDestroy() override { State::Instance().appExit = true; }

private:
    struct State : Kestrel::Singleton<State> {
        engine::Ref<T> instance;
        bool appExit = false;
    };
};
