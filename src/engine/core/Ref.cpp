/*
 * Throws the error for a Ref that is used without a living object.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyRef() { throw std::logic_error("use of an object that is absent or was destroyed"); }

}  // namespace engine
