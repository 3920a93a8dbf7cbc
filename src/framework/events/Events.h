#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/Args.h"

namespace Kestrel {

// An event's number, from an int or from any enumeration.
struct EventId {
    EventId(int number) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum> EventId(Enum id) : value(static_cast<int>(id)) {}

    int value;
};

// A table of handlers by event id. A handler is a receiver and one of its methods, which takes nothing, the
// event's argument by its own type, or an Arg. It ends with its receiver.
class Events {
public:
    template <class Receiver, class Class, class... Param>
    void On(EventId id, Receiver* receiver, void (Class::*method)(Param...)) {
        static_assert(sizeof...(Param) <= 1, "an event has one argument");
        Add(id, {receiver, KeyOf(method), [=]([[maybe_unused]] const Arg& arg) {
                     (receiver->*method)(Unpack<std::remove_cvref_t<Param>>(id, arg)...);
                 }});
    }
    // A handler that stays until its owner is gone.
    void On(EventId id, const engine::Object* owner, std::function<void(const Arg&)> handler) {
        Add(id, {owner, {}, std::move(handler)});
    }
    template <class Receiver, class Class, class... Param>
    void Off(EventId id, Receiver* receiver, void (Class::*method)(Param...)) {
        Remove(id, receiver, KeyOf(method));
    }

    bool HasEvent(EventId id) const;
    // Calls the handlers that are there when the fire begins.
    void FireEvent(EventId id, const Arg& arg = {});
    void Clear() { dictEvents.clear(); }

private:
    // Methods of different classes can be told apart only by their bytes.
    using MethodKey = std::array<char, sizeof(void (Events::*)())>;

    struct Handler {
        engine::Ref<const engine::Object> receiver;
        MethodKey method;
        std::function<void(const Arg&)> call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    template <class T>
    static T Unpack([[maybe_unused]] EventId id, const Arg& arg) {
        if constexpr (std::is_same_v<T, Arg>) {
            return arg;
        } else {
            return arg.As<T>("a handler of event " + std::to_string(id.value));
        }
    }

    void Add(EventId id, Handler handler);
    void Remove(EventId id, const engine::Object* receiver, const MethodKey& method);

    std::unordered_map<int, std::vector<Handler>> dictEvents;
};

}  // namespace Kestrel
