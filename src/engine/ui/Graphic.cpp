/*
 * Keeps a graphic's mesh between uses and builds it anew when it is marked stale or its rectangle
 * has changed.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Binder.h"

namespace engine {

void Graphic::Bind(Binder& bind) { bind("color", color); }

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) != value) stale = true;
}

const Mesh& Graphic::GetMesh() { return MeshFor(GetNode()->LocalRect()); }

const Mesh& Graphic::MeshFor(const Rect& rect) {
    if (!stale && rect == cachedRect) return cachedMesh;
    stale = false;
    cachedRect = rect;
    // BuildMesh adds quads to what is there, so the old ones go first.
    cachedMesh.vertices.clear();
    BuildMesh(cachedMesh, rect);
    ApplyEffects(cachedMesh);
    return cachedMesh;
}

void Graphic::ApplyEffects(Mesh& mesh) const {
    for (const auto& component : GetNode()->Components()) {
        // Effects run in the order of the node's components, each on the mesh the one before left.
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->IsRunning()) effect->ModifyMesh(mesh);
    }
}

void MeshEffect::InvalidateGraphic() {
    if (auto* graphic = GetNode()->FindComponent<Graphic>()) graphic->InvalidateMesh();
}

}  // namespace engine
