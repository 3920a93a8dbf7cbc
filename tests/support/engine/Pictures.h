#pragma once

#include <string>

#include "engine/render/Texture.h"

// The pixels as a PNG of the graphics library's own making.
std::string ToPng(engine::Pixels pixels);
