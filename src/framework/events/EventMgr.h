#pragma once

#include "framework/core/Singleton.h"
#include "framework/events/Events.h"

namespace Kestrel {

// The game's event bus. See Events for what a handler is.
//
//     EventMgr::On(EventDef::PlayEatFoodAni, this, &UIStress::OnEatFood);   // void OnEatFood(int foodId)
//     EventMgr::FireEvent(EventDef::PlayEatFoodAni, foodId);
class EventMgr {
public:
    template <class Receiver, class Handler>
    static void On(EventId id, Receiver* receiver, Handler handler) {
        Bus().On(id, receiver, std::move(handler));
    }
    template <class Receiver, class Method>
    static void Off(EventId id, Receiver* receiver, Method method) {
        Bus().Off(id, receiver, method);
    }
    static bool HasEvent(EventId id) { return Bus().HasEvent(id); }
    static void FireEvent(EventId id, const Arg& arg = {}) { Bus().FireEvent(id, arg); }
    static void Clear() { Bus().Clear(); }

private:
    struct EventMgrInner : Singleton<EventMgrInner>, Events {};
    static Events& Bus() { return EventMgrInner::Instance(); }
};

}  // namespace Kestrel
