#pragma once

#include "framework/core/ModuleBase.h"

// Readies what every story needs.
class ModuleStory : public Kestrel::ModuleBase {
public:
    void OnLogin() override;

    // Starts reading the role table.
    void PreLoad();
    // The step after which the player is asked, once, for a name.
    int GetRenameStoryId() const;
};
