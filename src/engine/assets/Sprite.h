#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Geometry.h"
#include "engine/core/Task.h"

namespace engine {

// A picture with a size in canvas units and, when it is nine-sliced, a border.
class Sprite : public Asset {
public:
    Sprite(std::string name, TexturePtr picture, float pixelsPerUnit = 1, Insets slices = {});

    // Null, with an error line naming the picture, when the bytes are no PNG.
    static SpritePtr FromPng(std::string name, std::string bytes);
    // Reads and decodes a loose picture in the background. Null, with an error line, when that fails.
    static Future<SpritePtr> Load(std::string path);

    const TexturePtr texture;
    const Vec2 size;
    const Insets border;
};

}  // namespace engine
