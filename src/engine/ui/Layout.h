#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Runs the layout groups and fitters. Changes are caught up with before each frame is drawn.
class Layout {
public:
    // Lays the node and all below it out now, for code that needs the sizes at once.
    static void Rebuild(Node* node);

private:
    friend class Node;
    friend class Scene;

    static void Invalidate(Node& node);
    void Flush();
    static void Arrange(Node& node);

    std::vector<Ref<Node>> queued;
    // Changes that the rebuild under way makes inside this node need no other.
    Node* arranging = nullptr;
};

// Sets the size of its node, or the places of its children.
class LayoutController : public Component {};

// Sizes its node to what another component there prefers.
class Fitter : public LayoutController {
public:
    bool fitsWidth = false, fitsHeight = true;
    Vec2 minSize;
    // 0 for none.
    float maxWidth = 0;

protected:
    void Bind(Binder& bind) override;

private:
    friend class Layout;
    void Fit();
};

// Puts the node's active children into rows and columns, each as large as its largest child.
class LayoutGroup : public LayoutController {
public:
    Vec2 spacing;
    Insets padding;
    // From (0, 0) for the bottom left to (1, 1) for the top right.
    Vec2 alignment{0.5f, 0.5f};
    // Stretches the children of a single row or column across it.
    bool fill = false;

    std::optional<Vec2> PreferredSize() const override;

protected:
    // 0 columns puts everything in one row.
    LayoutGroup(int columnCount, Vec2 defaultAlignment) : alignment(defaultAlignment), columns(columnCount) {}
    void Bind(Binder& bind) override;

private:
    friend class Layout;
    struct Table;

    Table Measure() const;
    void FillAcross();
    void Arrange();

    int columns;
};

class Row : public LayoutGroup {
public:
    Row() : LayoutGroup(0, {0.5f, 0.5f}) {}
};

class Column : public LayoutGroup {
public:
    Column() : LayoutGroup(1, {0.5f, 1}) {}
};

class Grid : public LayoutGroup {
public:
    Grid() : LayoutGroup(2, {0.5f, 1}) {}
};

}  // namespace engine
