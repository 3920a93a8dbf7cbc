/*
 * Makes the marker known to the engine; it has no behaviour.
 */
#include "shell/widgets/IconScript.h"

#include "engine/assets/Binder.h"

ENGINE_COMPONENT(IconScript);
