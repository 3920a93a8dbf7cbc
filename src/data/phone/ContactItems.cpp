#include "data/phone/ContactItems.h"

#include "data/rules/ServerHelp.h"
#include "engine/core/Json.h"

bool PhoneConditionsHold(const std::vector<ConditionItem>& conditions, std::string_view failureTag, int id) {
    if (ServerHelp::GetConditoinManage().CheckFulFils(conditions)) return true;
    ServerHelp::LogTag(fmt::format("{}{}", failureTag, id), engine::ToJsonText(conditions));
    return false;
}
