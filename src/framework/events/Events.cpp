/*
 * Stores handlers in chains by event number and calls them in the order they were added. Handlers
 * of dead receivers are skipped at once but erased only when the same event gets a new handler.
 */
#include "framework/events/Events.h"

#include <algorithm>

namespace Kestrel {

bool Events::HasEvent(EventId id) const {
    const auto chain = dictEvents.find(id.value);
    return chain != dictEvents.end() && std::ranges::any_of(chain->second, [](const Handler& handler) {
               return !handler.receiver.Expired();
           });
}

void Events::FireEvent(EventId id, const Arg& arg) {
    const auto chain = dictEvents.find(id.value);
    if (chain == dictEvents.end()) return;
    // The copy lets a handler add or remove others while the event fires; one removed meanwhile is
    // still called this time.
    for (const Handler& handler : std::vector(chain->second)) {
        if (!handler.receiver.Expired()) handler.call(arg);
    }
}

void Events::Add(EventId id, Handler handler) {
    auto& chain = dictEvents[id.value];
    std::erase_if(chain, [](const Handler& old) { return old.receiver.Expired(); });
    chain.push_back(std::move(handler));
}

void Events::Remove(EventId id, const engine::Object* receiver, const MethodKey& method) {
    const auto chain = dictEvents.find(id.value);
    if (chain == dictEvents.end()) return;
    // Takes out every match, so one Off undoes a repeated On.
    std::erase_if(chain->second, [&](const Handler& handler) {
        return handler.receiver.Get() == receiver && handler.method == method;
    });
    if (chain->second.empty()) dictEvents.erase(chain);
}

}  // namespace Kestrel
