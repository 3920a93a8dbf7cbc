#pragma once

#include "engine/scene/Component.h"

// Marks a node as an icon. It does nothing.
class IconScript : public engine::Component {};
