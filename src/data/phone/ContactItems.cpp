#include "data/phone/ContactItems.h"

#include <fmt/format.h>

#include "data/rules/ConditoinManage.h"
#include "data/rules/ServerHelp.h"

namespace {

// Written by hand because every locked item logs this at every check, and a JSON tree costs ten times as
// much.
std::string ToJsonText(const std::vector<ConditionItem>& conditions) {
    std::string text;
    for (const ConditionItem& condition : conditions) {
        fmt::format_to(std::back_inserter(text), R"({}{{"id":{},"val":{}}})", text.empty() ? "[" : ",",
                       condition.id, condition.val);
    }
    return text + "]";
}

}  // namespace

bool PhoneConditionsHold(const std::vector<ConditionItem>& conditions, std::string_view failureTag, int id) {
    if (ServerHelp::GetConditoinManage().CheckFulFils(conditions)) return true;
    ServerHelp::LogTag(fmt::format("{}{}", failureTag, id), ToJsonText(conditions));
    return false;
}
