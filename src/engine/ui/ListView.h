#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/ui/LineLengths.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// A list, or a grid when several items stand across, that has nodes only for the items in view and reuses
// them as it scrolls. Items may differ in length.
//
//     list->Init(count, [this](ListView& list, int index) {
//         Node* item = list.NewItem("Box");
//         item->GetComponent<BoxShopItem>()->SetData(items[index]);
//         return item;
//     });
//
// A node may have shown another item before: set everything on it, and use Signal::Set for its handlers.
class ListView : public ScrollRect {
public:
    // Gives the item's node, from NewItem, or null for none. The index is always within the count.
    using ItemCallback = std::function<Node*(ListView& list, int index)>;

    void Init(int count, ItemCallback callback);
    // The same, for the usual list with one template.
    void Init(std::string templateName, std::function<void(Node* item, int index)> fill);

    int Count() const { return count; }
    // Asks for the items in view again, at once.
    void SetCount(int newCount, bool resetPosition = true);
    // Asks again for the items in view. Each gets the node it had.
    void RefreshShown();

    // For the callback: a spare or new copy of the template of that name.
    Node* NewItem(std::string_view templateName);
    // Null when it is out of view.
    Node* ShownItem(int index) const;
    void ScrollToItem(int index);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void Update() override;
    float OnMoved() override;

private:
    struct Item {
        Ref<Node> node;
        std::string templateName;
    };
    struct Line {
        std::vector<Item> items;
        // Where its items were last put; they are not moved otherwise, so that they can be animated.
        double start = -1;
        double length = 0;
        bool stale = true;
    };

    void Sync();
    void SyncOnce();
    void Fill(int index, Line& line);
    void Place(Line& line, double start) const;
    void SortNodes();
    void RecycleOutside(int first, int last);
    void Recycle(Item& item);
    float Gap() const { return spacing[axis]; }
    float Lead() const { return axis == 1 ? padding.top : padding.left; }

    ItemCallback itemCallback;
    int count = 0;
    int across = 1;
    Vec2 spacing;
    Insets padding;

    LineLengths lengths;
    // The length of the first line seen, which stands for those not seen yet.
    double guess = 0;
    std::map<int, Line> shown;
    std::vector<Item> spare;
    // The item that the callback is being asked for.
    Item* filling = nullptr;
    bool syncing = false, syncAgain = false;
    Vec2 syncedView;
    double syncedTotal = 0;
};

}  // namespace engine
