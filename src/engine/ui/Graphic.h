#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

// A component that draws. A node has one at most.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    // Its quads as they are now, with the node's effects applied.
    const Mesh& GetMesh();
    void InvalidateMesh() { stale = true; }

protected:
    void Bind(Binder& bind) override;

    virtual void BuildMesh(Mesh& mesh, const Rect& rect) = 0;
    virtual void Paint(Painter& painter, const Rect& rect) = 0;
    const Mesh& MeshFor(const Rect& rect);
    void ApplyEffects(Mesh& mesh) const;

private:
    friend class Painter;

    Color color;
    Mesh cachedMesh;
    Rect cachedRect;
    bool stale = true;
};

// Changes the mesh of the graphic on its node.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    void OnEnable() override { InvalidateGraphic(); }
    void OnDisable() override { InvalidateGraphic(); }
    void InvalidateGraphic();
};

}  // namespace engine
