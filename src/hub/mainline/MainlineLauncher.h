#pragma once

#include "data/config/WorldTables.h"
#include "engine/core/Ref.h"

inline bool IsStory(const StaticConfig::CfgMainlineTypeItem& step) { return step.Type == 1; }

// Opens whatever a tap on a main-line step leads to: its conditions while it is locked, else its story or its
// battle. A story played to the end completes the step, and then `afterStory` runs.
void LaunchMainline(const StaticConfig::CfgMainlineTypeItem& step, engine::Action afterStory = {});
