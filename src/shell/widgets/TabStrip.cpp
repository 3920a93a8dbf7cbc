/*
 * Keeps the chosen index here and lets the list's items show it. A tab switched on by the player
 * and a call from code both end in Select, which has no test for a tab that is already chosen and
 * so reports it again.
 */
#include "shell/widgets/TabStrip.h"

ENGINE_COMPONENT(TabStrip);

void TabStrip::Init(std::string itemTemplate, std::vector<std::string> captions,
                    std::function<void(int)> onSelect) {
    selectHandler = std::move(onSelect);
    selected = 0;
    list = GetNode()->GetComponent<ListView>();
    list->Init(std::move(itemTemplate), [this, captions](Node* item, int index) {
        item->GetComponent<Text>("Label")->SetText(captions[index]);
        auto* toggle = item->GetComponent<Toggle>();
        toggle->SetOn(index == selected, false);
        toggle->onValueChanged.Set([this, index](bool on) {
            if (on) Select(index);
        });
    });
    list->SetCount(static_cast<int>(captions.size()));
}

void TabStrip::Select(int index, bool notify) {
    // Comes before the refresh, since the setup of an item compares its index with this.
    selected = index;
    list->RefreshShown();
    if (!list->ShownItem(index)) list->ScrollToItem(index);
    if (notify && selectHandler) selectHandler(index);
}
