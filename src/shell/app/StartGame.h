#pragma once

#include "engine/core/Geometry.h"

// What every screen is laid out for.
inline constexpr engine::Vec2 kCanvasSize{750, 1334};

// Builds the scene that the game lives in, the camera "UICamera" and the canvas "UIRoot" with its three
// levels, and gives the node that the entry object goes on.
namespace engine {
class Node;
}
engine::Node* BuildScene();

// Builds the scene and starts the entry object in it.
void StartGame();
