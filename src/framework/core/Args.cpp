/*
 * Words the failure of Arg::As, naming the receiver, the type it wanted and the type held, or
 * "nothing".
 */
#include "framework/core/Args.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Kestrel {

void Arg::ThrowMismatch(std::string_view receiver, const std::type_info& wanted) const {
    engine::Fail("{} expects {} but was given {}", receiver, engine::TypeName(wanted),
                 IsEmpty() ? "nothing" : engine::TypeName(value.type()));
}

}  // namespace Kestrel
