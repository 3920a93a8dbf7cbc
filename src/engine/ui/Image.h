#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine {

// Shows a sprite, nine-sliced when it has a border. One that never had a sprite is a block of its colour; one
// whose sprite was set to null shows nothing.
class Image : public Graphic, public TouchFilter {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);
    void SetNativeSize();

    bool IsGray() const { return gray; }
    // Its labels, the texts directly below it, go grey with it.
    void SetGray(bool value);
    // Touches on pixels more transparent than this pass through.
    void SetAlphaHitThreshold(float alpha) { hitAlpha = alpha; }

    std::optional<Vec2> PreferredSize() const override;
    bool AcceptsTouch(Vec2 screenPoint) override;

protected:
    void Bind(Binder& bind) override;
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    void BuildSlices(Mesh& mesh, const Rect& rect) const;

    SpritePtr sprite;
    float hitAlpha = 0;
    bool plain = true;
    bool gray = false;
    bool keepAspect = false;
    bool opaque = false;
};

// What the images at and below the node show, leaving out those that are switched off themselves: the
// pictures to have ready before a hidden node is shown again.
std::vector<TexturePtr> PicturesBelow(const Node& root);

// Shows a whole texture, such as the one a camera draws into.
class RawImage : public Graphic {
public:
    TexturePtr texture;

protected:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    void Paint(Painter& painter, const Rect& rect) override;
};

}  // namespace engine
