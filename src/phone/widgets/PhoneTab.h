#pragma once

#include "shell/Screen.h"

enum class MENUM_STYLE { CHAT = 0, DYNA = 1, PHONE = 2, FRIEND = 3 };

// One of the phone's four panels. It brings itself up to date whenever it comes into view.
class PhoneTab : public Component {
public:
    void SetActive(bool isActive);
    bool GetIsActive() const { return GetNode()->IsActive(); }

protected:
    virtual void OnChanged() = 0;
    // Shows the panel's "Empty" picture in place of a list that has no rows.
    void ShowEmptyHint(bool isEmpty) { GetNode()->Get("Empty")->SetActive(isEmpty); }
};
