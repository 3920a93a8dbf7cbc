#include "engine/core/Registry.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Entry {
    Service* service;
    void (*destroy)();
};
std::vector<Entry> entries;

}  // namespace

void Registry::Adopt(Service* service, void (*destroy)()) { entries.push_back({service, destroy}); }

void Registry::CallServices(void (Service::*step)()) {
    // By index, as a step may bring new entries into being.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (Service* service = entries[i].service) Log::Guard([&] { (service->*step)(); });
    }
}

void Registry::Clear() {
    while (!entries.empty()) {
        const Entry newest = entries.back();
        entries.pop_back();
        newest.destroy();
    }
}

}  // namespace engine
