#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/Screen.h"

// A row of tabs, one of which is chosen. It goes on a ListView whose item is a Toggle with a Label; the
// item's own onSprite, offSprite, onColor and offColor give the two looks.
class TabStrip : public engine::ToggleGroup {
public:
    // Tab 0 starts chosen, without a call. `onSelect` hears of every tab chosen after that.
    void Init(std::string itemTemplate, std::vector<std::string> captions, std::function<void(int)> onSelect);

    int Selected() const { return selected; }
    void Select(int index, bool notify = true);

private:
    Ref<ListView> list;
    std::function<void(int)> selectHandler;
    int selected = 0;
};
