#include "engine/core/Json.h"

namespace engine {
namespace {

// A pass of its own, because the parser's callback makes a long array of objects take quadratic time.
void CheckDepth(std::string_view text) {
    constexpr int kMaxDepth = 64;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) Fail("the JSON text is nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    return Json::parse(text);
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
