/*
 * Holds only the engine's component macro; the head's methods are inline.
 */
#include "phone/widgets/IconHead.h"

ENGINE_COMPONENT(IconHead);
