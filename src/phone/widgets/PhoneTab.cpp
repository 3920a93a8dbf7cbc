/*
 * Shows or hides a panel, refreshing it only when it turns from hidden to shown.
 */
#include "phone/widgets/PhoneTab.h"

void PhoneTab::SetActive(bool isActive) {
    if (isActive == GetIsActive()) return;
    GetNode()->SetActive(isActive);
    if (isActive) OnChanged();
}
