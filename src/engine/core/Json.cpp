#include "engine/core/Json.h"

namespace engine {

Json ParseJson(std::string_view text) {
    constexpr int kMaxDepth = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) Fail("the JSON text is nested too deeply");
        return true;
    });
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
