/*
 * Registers the component with the engine; its behaviour is in the header.
 */
#include "minigames/exercise/DirectionKey.h"

ENGINE_COMPONENT(DirectionKey);
