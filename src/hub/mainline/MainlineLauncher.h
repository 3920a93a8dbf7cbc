#pragma once

#include "data/config/WorldTables.h"
#include "engine/core/Ref.h"

// Opens whatever a tap on a main-line step leads to: its conditions while it is locked, else its story or its
// battle. A story played to the end completes the step, and then `afterStory` runs.
void LaunchMainline(const StaticConfig::CfgMainlineTypeItem& step, engine::Action afterStory = {});
