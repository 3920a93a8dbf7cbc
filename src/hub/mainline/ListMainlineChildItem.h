#pragma once

#include "hub/mainline/MainLineData.h"
#include "shell/Screen.h"

// A step's row in the main-line list. A tap anywhere on it starts the step.
class ListMainlineChildItem : public Component {
public:
    // `nextItemData` is null for the last step of a chapter.
    void SetItemData(const MainLineItemData& itemData, const MainLineItemData* nextItemData);

private:
    void Bind(Binder& bind) override;
    void OnCreate() override { Init(); }
    void Init();
    void OnStarClicked();

    Ref<Image> Frame1, Frame2, ImgLine, ImageType, ImgUnlock;
    Ref<Node> ImgLock1, ImgLock2;
    Ref<Text> TxtName;
    const MainLineItemData* data = nullptr;
};
