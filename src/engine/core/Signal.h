#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// A list of handlers, called in the order they were added. Changes made while it fires count from the next
// time.
template <class... Values>
class Signal {
public:
    using Handler = std::function<void(Values...)>;

    void Add(Handler handler) { Add(nullptr, std::move(handler)); }
    // The handler ends with its owner.
    void Add(const Object* owner, Handler handler) { entries.push_back({owner, std::move(handler)}); }
    // Replaces all handlers, as a reused list cell needs.
    void Set(Handler handler) {
        Clear();
        Add(std::move(handler));
    }
    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    void Invoke(Values... values) const {
        for (const Entry& entry : std::vector(entries)) {
            if (entry.handler && !entry.owner.Expired()) entry.handler(values...);
        }
    }

private:
    struct Entry {
        Ref<const Object> owner;
        Handler handler;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
