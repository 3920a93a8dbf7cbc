/*
 * Each call adds another copy, lowered by its height plus the gap: 50 gives -60.
 */
#include "phone/BoxPopCtrl.h"

ENGINE_COMPONENT(BoxPopCtrl);

void BoxPopCtrl::OnInitItem() {
    constexpr float kGap = 10;
    Node* item = itemTemplate->Instantiate(GetNode());
    const float y = -(item->Height() + kGap);
    item->SetLocalPosition({0, y});
    Log::Info("OnInitItem-------{}", y);
}
