/*
 * Lays out the quads for sprites and textures and hands them to the painter. A sprite is fitted in
 * proportion, cut in nine or stretched over the rectangle, and the mesh is kept by the base class
 * until something makes it stale. Touch tests read that same mesh, mapping the point through the
 * quad that holds it to a place in the texture.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Binder.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_COMPONENT(Image);
ENGINE_COMPONENT(RawImage);

namespace {

// Activity is checked on children alone, so a hidden root still gives its pictures. A texture that
// two images share is listed twice.
void CollectPictures(const Node& node, std::vector<TexturePtr>& pictures) {
    const Image* image = node.FindComponent<Image>();
    if (image && image->GetSprite()) pictures.push_back(image->GetSprite()->texture);
    for (const Node* child : node.Children()) {
        if (child->IsActive()) CollectPictures(*child, pictures);
    }
}

}  // namespace

std::vector<TexturePtr> PicturesBelow(const Node& root) {
    std::vector<TexturePtr> pictures;
    CollectPictures(root, pictures);
    return pictures;
}

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    // One with no colour either is waiting for code to give it a sprite.
    plain = !bind("sprite", sprite) && bind.Attribute("color");
    if (!sprite) bind("offSprite", sprite);
    bind("keepAspect", keepAspect);
    bind("gray", gray);
    bind("hitAlpha", hitAlpha);
    bind("opaque", opaque);

    if (!sprite || bind.Attribute("size")) return;
    // Where both anchors of an axis coincide, the node takes the sprite's size; where they differ,
    // that axis is left as it is.
    for (const int axis : {0, 1}) {
        if (GetNode()->AnchorMin()[axis] == GetNode()->AnchorMax()[axis])
            GetNode()->SetSizeAlong(axis, sprite->size[axis]);
    }
}

void Image::SetGray(bool value) {
    gray = value;
    for (const Node* child : GetNode()->Children()) {
        if (auto* label = child->FindComponent<Text>()) label->SetGrayOutline(value);
    }
}

void Image::SetSprite(SpritePtr value) {
    plain = false;
    sprite = std::move(value);
    // The sprite shapes the mesh, and its size is the preferred size too, so the layout has to be
    // redone along with the quads.
    InvalidateMesh();
    GetNode()->InvalidateLayout();
}

void Image::SetNativeSize() {
    if (sprite) GetNode()->SetSize(sprite->size);
}

std::optional<Vec2> Image::PreferredSize() const {
    return sprite ? std::optional(sprite->size) : std::nullopt;
}

bool Image::AcceptsTouch(Vec2 screenPoint) {
    if (hitAlpha <= 0 || !sprite) return true;
    const Vec2 point = Camera::Main()->ScreenToLocal(GetNode(), screenPoint);
    const std::vector<Vertex>& vertices = GetMesh().vertices;
    // Vertices come in fours, and two opposite corners are enough to place the point in an upright
    // quad.
    for (size_t quad = 0; quad < vertices.size(); quad += 4) {
        const Vertex &topLeft = vertices[quad], &bottomRight = vertices[quad + 2];
        const Vec2 span = bottomRight.position - topLeft.position;
        // The point as a share of the quad, from the top left. Y goes upward, so the offset and
        // the span are both negative: 25 below the top of a quad 100 high gives -25 / -100, or
        // 0.25, which grows downward as the texture's coordinate does.
        const Vec2 t = (point - topLeft.position) * Vec2{1 / span.x, 1 / span.y};
        if (!kWholeTexture.Contains(t)) continue;
        return sprite->texture->AlphaAt(topLeft.uv + (bottomRight.uv - topLeft.uv) * t) >= hitAlpha;
    }
    // Outside the quads, as in the room beside a sprite that keeps its aspect, the touch passes
    // through.
    return false;
}

void Image::BuildMesh(Mesh& mesh, const Rect& rect) {
    if (rect.IsEmpty() || (!sprite && !plain)) return;
    if (sprite && keepAspect) {
        const Vec2 room = rect.Size();
        // The tighter axis decides: a sprite of 200 by 100 in a room of 100 by 100 is halved to
        // 100 by 50. The corner below is then measured from the pivot, the origin of local space.
        const Vec2 size = sprite->size * std::min(room.x / sprite->size.x, room.y / sprite->size.y);
        const Vec2 corner = -size * GetNode()->Pivot();
        mesh.AddQuad({corner, corner + size}, kWholeTexture, GetColor());
    } else if (sprite && sprite->border.Total() != Vec2{}) {
        BuildSlices(mesh, rect);
    } else {
        mesh.AddQuad(rect, kWholeTexture, GetColor());
    }
}

void Image::BuildSlices(Mesh& mesh, const Rect& rect) const {
    const Insets& b = sprite->border;
    // In a rectangle too small for them, the borders give way together.
    const float fitX = std::min(1.0f, rect.Size().x / std::max(b.Total().x, 1.0f));
    // Borders of 30 and 30 in a height of 40 shrink by 2/3 to 20 each, which leaves the middle row
    // no height. The max avoids dividing by zero when there are no borders.
    const float fitY = std::min(1.0f, rect.Size().y / std::max(b.Total().y, 1.0f));
    const float xs[] = {rect.min.x, rect.min.x + b.left * fitX, rect.max.x - b.right * fitX, rect.max.x};
    const float ys[] = {rect.max.y, rect.max.y - b.top * fitY, rect.min.y + b.bottom * fitY, rect.min.y};
    // The cuts in the texture stay at the full borders, so a squeezed border is drawn smaller
    // rather than cropped.
    const float us[] = {0, b.left / sprite->size.x, 1 - b.right / sprite->size.x, 1};
    const float vs[] = {0, b.top / sprite->size.y, 1 - b.bottom / sprite->size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The heights run from the top down, so the next entry is the slice's lower edge.
            const Rect slice{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
            if (!slice.IsEmpty())
                mesh.AddQuad(slice, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, GetColor());
        }
    }
}

void Image::Paint(Painter& painter, const Rect& rect) {
    static const TexturePtr kNone;
    painter.Draw(MeshFor(rect), sprite ? sprite->texture : kNone, {.gray = gray, .opaque = opaque});
}

void RawImage::BuildMesh(Mesh& mesh, const Rect& rect) { mesh.AddQuad(rect, kWholeTexture, GetColor()); }

void RawImage::Paint(Painter& painter, const Rect& rect) {
    // Without a texture it draws nothing, unlike a plain image, which still draws its colour.
    if (texture) painter.Draw(MeshFor(rect), texture, {});
}

}  // namespace engine
