#pragma once

#include "shell/Screen.h"

// The screen that a call would be taken on. Calls cannot be answered, so nothing opens it and its button is
// idle.
class UICallFriend : public UIBase {};
