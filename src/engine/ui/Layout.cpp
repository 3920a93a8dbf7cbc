/*
 * Recomputes sizes and places below a layout controller after a change. Invalidate queues the
 * outermost controller, Flush empties the queue, and Rebuild runs Arrange over the whole subtree.
 * A group measures its children into a table, which serves both to place them and to tell a Fitter
 * what size the group prefers. Children must therefore have their final sizes before their parent
 * is fitted or arranged.
 */
#include "engine/ui/Layout.h"

#include <numeric>

#include "engine/assets/Binder.h"
#include "engine/core/Registry.h"

namespace engine {

ENGINE_COMPONENT(Fitter);
ENGINE_COMPONENT(Row);
ENGINE_COMPONENT(Column);
ENGINE_COMPONENT(Grid);

// A change can reach as far as the outermost controller above it, so that is where the work starts.
void Layout::Invalidate(Node& node) {
    Node* outermost = nullptr;
    for (Node* above = &node; above; above = above->parent) {
        if (above->controlsLayout) outermost = above;
    }
    if (!outermost || outermost->layoutQueued) return;
    auto& layout = Registry::Get<Layout>();
    if (layout.arranging && outermost->IsInside(layout.arranging)) return;
    outermost->layoutQueued = true;
    layout.queued.emplace_back(outermost);
}

void Layout::Flush() {
    // The queue is swapped out first, so a node queued during the loop goes into a fresh vector
    // and waits for the next Flush.
    for (Node* node : std::exchange(queued, {})) {
        if (!node) continue;
        Rebuild(node);
        // Cleared only after the rebuild, so that changes made during it cannot queue this node
        // again.
        node->layoutQueued = false;
    }
}

void Layout::Rebuild(Node* node) {
    auto& layout = Registry::Get<Layout>();
    // Rebuild can be called inside another rebuild, so the outer node is remembered and put back
    // afterwards.
    Node* outer = std::exchange(layout.arranging, node);
    Arrange(*node);
    layout.arranging = outer;
}

// Widths go down the tree, so that texts can wrap; then sizes come back up, and children are placed.
void Layout::Arrange(Node& node) {
    auto* group = node.controlsLayout ? node.FindComponent<LayoutGroup>() : nullptr;
    auto* fitter = node.controlsLayout ? node.FindComponent<Fitter>() : nullptr;
    if (group) group->FillAcross();
    for (const auto& child : node.children) Arrange(*child);
    // The node takes its own size before the group places children, because the group aligns them
    // within the node's rectangle.
    if (fitter && fitter->IsEnabled()) fitter->Fit();
    if (group) group->Arrange();
}

void Fitter::Bind(Binder& bind) {
    int axes = 2;
    bind("fit", axes, {{"none", 0}, {"width", 1}, {"height", 2}, {"both", 3}});
    // The values are bits: 1 for width and 2 for height, so "both" is 3.
    fitsWidth = axes & 1;
    fitsHeight = axes & 2;
    bind("minSize", minSize);
    bind("maxWidth", maxWidth);
}

void Fitter::Fit() {
    Node* node = GetNode();
    // A layout group speaks for the node before the picture behind it does.
    const Component* measure = node->FindComponent<LayoutGroup>();
    for (const auto& component : node->Components()) {
        if (!measure && component->PreferredSize()) measure = component.get();
    }
    if (!measure) return;
    if (fitsWidth) {
        // The maximum is applied last and wins over the minimum: a preferred 300 with a minimum of
        // 250 and a maximum of 200 gives 200.
        const float width = std::max(measure->PreferredSize()->x, minSize.x);
        node->SetWidth(maxWidth > 0 ? std::min(width, maxWidth) : width);
    }
    // The preferred size is asked for again, as the width just set may have changed the height.
    if (fitsHeight) node->SetHeight(std::max(measure->PreferredSize()->y, minSize.y));
}

// Cells run row by row. There is one width for each column and one height for each row, and the
// size includes the gaps but not the padding.
struct LayoutGroup::Table {
    std::vector<Node*> cells;
    std::vector<float> widths, heights;
    Vec2 size;
};

void LayoutGroup::Bind(Binder& bind) {
    bind("spacing", spacing);
    bind("padding", padding);
    bind("align", alignment);
    bind("fill", fill);
    bind("columns", columns);
}

LayoutGroup::Table LayoutGroup::Measure() const {
    Table table{.cells = GetNode()->Children()};
    std::erase_if(table.cells,
                  [](const Node* child) { return !child->IsActive() || child->IgnoresLayout(); });
    // Leaves before the divisions by the column count and the gap count, which need at least one
    // cell.
    if (table.cells.empty()) return table;

    // Five children in 2 columns make 3 rows. A lone child makes 1 column, so no room is kept for
    // an empty one.
    const size_t across = columns > 0 ? std::min<size_t>(columns, table.cells.size()) : table.cells.size();
    table.widths.resize(across);
    table.heights.resize((table.cells.size() + across - 1) / across);
    for (size_t i = 0; i < table.cells.size(); ++i) {
        const Vec2 size = table.cells[i]->Size();
        table.widths[i % across] = std::max(table.widths[i % across], size.x);
        table.heights[i / across] = std::max(table.heights[i / across], size.y);
    }
    const auto span = [](const std::vector<float>& lengths, float gap) {
        return std::accumulate(lengths.begin(), lengths.end(), gap * static_cast<float>(lengths.size() - 1));
    };
    table.size = {span(table.widths, spacing.x), span(table.heights, spacing.y)};
    return table;
}

std::optional<Vec2> LayoutGroup::PreferredSize() const { return Measure().size + padding.Total(); }

void LayoutGroup::FillAcross() {
    if (!fill) return;
    // An index into Vec2: a single row stretches heights (1), otherwise widths (0) are stretched.
    const int across = columns == 0 ? 1 : 0;
    const float room = (GetNode()->Size() - padding.Total())[across];
    for (Node* child : GetNode()->Children()) {
        if (!child->IgnoresLayout()) child->SetSizeAlong(across, room);
    }
}

void LayoutGroup::Arrange() {
    const Table table = Measure();
    const Rect rect = GetNode()->LocalRect();
    // Negative when the children need more than the node has; centred content then sticks out
    // equally at both ends.
    const Vec2 spare = rect.Size() - padding.Total() - table.size;
    // Y grows upward, so the start is measured down from the top. With 40 to spare, a vertical
    // alignment of 0.5 starts 20 lower and 1 starts at the top.
    const Vec2 start{rect.min.x + padding.left + spare.x * alignment.x,
                     rect.max.y - padding.top - spare.y * (1 - alignment.y)};

    Vec2 topLeft = start;
    for (size_t i = 0; i < table.cells.size(); ++i) {
        Node* child = table.cells[i];
        const size_t column = i % table.widths.size();
        const Vec2 cell{table.widths[column], table.heights[i / table.widths.size()]};
        const Vec2 size = child->Size();
        // From the cell's bottom left, adds the child's share of the free room and then its pivot.
        // A child 40 wide in a cell of 60, centred with a central pivot, lands 10 + 20 = 30 from
        // the left.
        child->SetLocalPosition(topLeft - Vec2{0, cell.y} + (cell - size) * alignment +
                                size * child->Pivot());
        topLeft = column + 1 < table.widths.size() ? Vec2{topLeft.x + cell.x + spacing.x, topLeft.y}
                                                   : Vec2{start.x, topLeft.y - cell.y - spacing.y};
    }
}

}  // namespace engine
