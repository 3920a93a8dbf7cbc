#pragma once

#include "shell/Screen.h"

// Announces a newly unlocked place with its postcard. Opened through the popup queue, with the place's id.
class UINewPlace : public UIBase {
public:
    // Queues the popup once its effect has loaded.
    static void Announce(int placeId);

    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    Ref<Image> imgIcon;
};
