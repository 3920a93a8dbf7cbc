/*
 * Builds sprites from a texture or from PNG bytes, and loads loose picture files as a background
 * job that gives null when reading or decoding fails.
 */
#include "engine/assets/Sprite.h"

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Scaling rounds the pixels up, and sizes are drawn in whole units.
float WholeUnits(float units) { return std::max(1.0f, std::floor(units + 0.01f)); }

}  // namespace

// The picture must not be null. The size is computed from the member texture, which is declared
// first and so already set, since the argument has been moved from.
Sprite::Sprite(std::string name, TexturePtr picture, float pixelsPerUnit, Insets slices)
    : Asset(std::move(name)),
      texture(std::move(picture)),
      size{WholeUnits(texture->Size().x / pixelsPerUnit), WholeUnits(texture->Size().y / pixelsPerUnit)},
      border(slices) {}

SpritePtr Sprite::FromPng(std::string name, std::string bytes) {
    TexturePtr texture = Texture::FromPng(name, std::move(bytes));
    return texture ? std::make_shared<Sprite>(std::move(name), std::move(texture)) : nullptr;
}

Future<SpritePtr> Sprite::Load(std::string path) {
    // Run is asked here, on the caller's side, and not inside the job.
    return Jobs::Run([path = std::move(path), willBeDrawn = !Run::IsHeadless()]() -> SpritePtr {
        SpritePtr sprite = FromPng(path, ReadFile(path).value_or(""));
        return sprite && (!willBeDrawn || sprite->texture->Prepare()) ? sprite : nullptr;
    });
}

}  // namespace engine
