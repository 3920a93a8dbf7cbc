#include "engine/ui/ListView.h"

#include "engine/assets/Binder.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"

namespace engine {

ENGINE_COMPONENT(ListView);

void ListView::Bind(Binder& bind) {
    ScrollRect::Bind(bind);
    bind("across", across);
    across = std::max(across, 1);
    bind("spacing", spacing);
    bind("padding", padding);
}

void ListView::OnCreate() {
    Node* viewport = Node::Create("Viewport", GetNode());
    viewport->Stretch();
    viewport->SetAsFirstSibling();
    Node* items = Node::Create("Content", viewport);
    items->SetPivot({0, 1});
    items->Stretch();
    ScrollRect::OnCreate();
    content->SetSizeAlong(axis, 0);
}

void ListView::Init(int itemCount, ItemCallback callback) {
    itemCallback = std::move(callback);
    SetCount(itemCount);
}

void ListView::Init(std::string templateName, std::function<void(Node*, int)> fill) {
    Init(0, [templateName = std::move(templateName), fill = std::move(fill)](ListView& list, int index) {
        Node* item = list.NewItem(templateName);
        fill(item, index);
        return item;
    });
}

void ListView::SetCount(int newCount, bool resetPosition) {
    count = std::max(newCount, 0);
    const int lines = (count + across - 1) / across;
    // The lines above the view keep their lengths, or a list that stays where it is would jump.
    const int kept = resetPosition || shown.empty() ? 0 : std::min(lines, shown.begin()->first);
    const LineLengths before = kept > 0 ? lengths : LineLengths();
    lengths.Reset(lines, guess);
    for (int line = 0; line < kept; ++line) lengths.Set(line, before.Start(line + 1) - before.Start(line));
    for (auto& [index, line] : shown) line.stale = true;

    if (resetPosition) SetOffset(0);
    Sync();
    if (Offset() > MaxOffset()) SetOffset(MaxOffset());
}

void ListView::RefreshShown() {
    for (auto& [index, line] : shown) line.stale = true;
    Sync();
}

Node* ListView::NewItem(std::string_view templateName) {
    if (!filling) Fail("NewItem is for the item callback of {}", GetNode()->Path());
    if (filling->node && filling->templateName == templateName) return filling->node;
    Recycle(*filling);

    std::erase_if(spare, [](const Item& item) { return !item.node; });
    if (const auto reused = std::ranges::find(spare, templateName, &Item::templateName);
        reused != spare.end()) {
        *filling = std::move(*reused);
        spare.erase(reused);
    } else {
        *filling = {GetNode()->GetTemplate(templateName)->Instantiate(content), std::string(templateName)};
    }
    Node* node = filling->node;
    node->SetActive(true);
    return node;
}

Node* ListView::ShownItem(int index) const {
    const auto line = shown.find(index / across);
    return index < 0 || line == shown.end() ? nullptr : line->second.items[index % across].node.Get();
}

// The lines before the item may not have been seen yet, and each one that comes into view on the way can move
// the item's start, so the move is made again until the item stays put.
void ListView::ScrollToItem(int index) {
    constexpr int kMostTries = 16;
    const int line = std::clamp(index / across, 0, lengths.Count());
    for (int tries = 0; tries < kMostTries; ++tries) {
        SetOffset(static_cast<float>(lengths.Start(line)));
        if (Offset() == std::clamp(static_cast<float>(lengths.Start(line)), 0.0f, MaxOffset())) return;
    }
}

void ListView::Update() {
    ScrollRect::Update();
    if (!content || Viewport()->Size() == syncedView) return;
    for (auto& [index, line] : shown) line.start = -1;
    Sync();
}

// Lines that come into view from above may be longer or shorter than was guessed.
float ListView::OnMoved() {
    const int anchor = shown.empty() ? 0 : std::min(shown.begin()->first, lengths.Count());
    const double before = lengths.Start(anchor);
    Sync();
    return anchor > lengths.Count() ? 0 : static_cast<float>(lengths.Start(anchor) - before);
}

// A callback may well change the count or ask for a refresh; that waits until the pass under way is over.
void ListView::Sync() {
    syncAgain = true;
    if (syncing) return;
    syncing = true;
    constexpr int kMostPasses = 4;
    for (int pass = 0; pass < kMostPasses && std::exchange(syncAgain, false); ++pass) SyncOnce();
    syncing = false;
}

void ListView::SyncOnce() {
    syncedView = Viewport()->Size();
    const double top = Offset() - Lead(), bottom = top + syncedView[axis];
    const int first = guess > 0 ? lengths.LineAt(top) : 0;
    // First, so that the lines coming into view can have their nodes.
    RecycleOutside(first, lengths.LineAt(bottom) + 1);

    bool placed = false;
    int index = first;
    for (double start = lengths.Start(first); index < lengths.Count() && start < bottom; ++index) {
        Line& line = shown[index];
        if (line.stale) Fill(index, line);
        if (line.start != start) {
            Place(line, start);
            placed = true;
        }
        start += line.length;
    }
    RecycleOutside(first, index - 1);
    if (placed) SortNodes();

    const double totalBefore = std::exchange(syncedTotal, lengths.Total());
    if (syncedTotal == totalBefore) return;
    const double total = lengths.Count() > 0 ? syncedTotal - Gap() + padding.Total()[axis] : 0;
    content->SetSizeAlong(axis, static_cast<float>(total));
}

void ListView::Fill(int index, Line& line) {
    line.stale = false;
    line.items.resize(across);
    // A copy, as the callback may give the list another.
    const ItemCallback callback = itemCallback;
    float longest = 0;
    for (int i = 0; i < across; ++i) {
        Item& item = line.items[i];
        const Node* before = item.node;
        const Vec2 sizeBefore = before ? before->Size() : Vec2{};
        const Node* given = nullptr;
        filling = &item;
        if (index * across + i < count && callback)
            Log::Guard([&] { given = callback(*this, index * across + i); });
        filling = nullptr;
        if (!given) Recycle(item);
        if (!item.node) continue;
        Layout::Rebuild(item.node);
        longest = std::max(longest, item.node->Size()[axis]);
        // An item that changed size must be put in place again, even where its line did not change.
        if (item.node != before || item.node->Size() != sizeBefore) line.start = -1;
    }

    // A line that took no room would let the list go on asking for items without end.
    const double length = std::max(longest + Gap(), 1.0f);
    if (std::exchange(line.length, length) != length) line.start = -1;
    if (guess == 0) lengths.Reset(lengths.Count(), guess = length);
    if (index < lengths.Count()) lengths.Set(index, length);
}

// A line's items stand side by side, centred as though the line were full.
void ListView::Place(Line& line, double start) const {
    line.start = start;
    const int cross = 1 - axis;
    const float before = cross == 0 ? padding.left : padding.top;
    const float room = content->Size()[cross] - padding.Total()[cross];
    for (int i = 0; i < across; ++i) {
        Node* node = line.items[i].node;
        if (!node) continue;
        const Vec2 size = node->Size();
        const float pitch = size[cross] + spacing[cross];
        // Rightward and downward from the content's top left.
        Vec2 corner;
        corner[axis] = static_cast<float>(start) + Lead();
        corner[cross] = before + (room - pitch * static_cast<float>(across) + spacing[cross]) / 2 +
                        pitch * static_cast<float>(i);

        Vec2 min = node->AnchorMin(), max = node->AnchorMax();
        min[axis] = max[axis] = static_cast<float>(axis);
        node->SetAnchors(min, max);
        node->SetLocalPosition(
            {corner.x + size.x * node->Pivot().x, -corner.y - size.y * (1 - node->Pivot().y)});
    }
}

// Later items draw over earlier ones, whichever way they were scrolled to.
void ListView::SortNodes() {
    for (const auto& [index, line] : shown) {
        for (const Item& item : line.items) {
            if (item.node) item.node->SetAsLastSibling();
        }
    }
}

void ListView::RecycleOutside(int first, int last) {
    for (auto line = shown.begin(); line != shown.end();) {
        if (line->first >= first && line->first <= last) {
            ++line;
            continue;
        }
        for (Item& item : line->second.items) Recycle(item);
        line = shown.erase(line);
    }
}

void ListView::Recycle(Item& item) {
    if (!item.node) return;
    item.node->SetActive(false);
    spare.push_back(std::exchange(item, {}));
}

}  // namespace engine
