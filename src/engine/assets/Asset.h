/*
 * Gives loaded content a common base whose name is set once, and names the shared pointers that
 * hold sprites, templates and textures.
 */
#pragma once

#include <memory>
#include <string>

namespace engine {

// Something loaded from the content, shared by whoever uses it.
class Asset {
public:
    explicit Asset(std::string assetName) : name(std::move(assetName)) {}
    virtual ~Asset() = default;

    const std::string& Name() const { return name; }

private:
    std::string name;
};

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string content) : Asset(std::move(name)), text(std::move(content)) {}

    const std::string text;
};

// Declared without their definitions, which is enough for headers that only pass the pointers on.
class Sprite;
class Template;
class Texture;
using SpritePtr = std::shared_ptr<Sprite>;
using TemplatePtr = std::shared_ptr<Template>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
