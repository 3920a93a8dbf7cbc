#pragma once

#include "shell/Screen.h"

// A hidden panel of test buttons: raise a message notice, raise a call notice, forget the phone's progress.
class BoxTest : public Component {
protected:
    void OnCreate() override;
};
