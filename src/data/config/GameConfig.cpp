/*
 * Fetches a setting's row from the configuration and reduces it to its number.
 */
#include "data/config/GameConfig.h"

#include "data/config/WorldTables.h"
#include "framework/config/Config.h"

int GameConfig::Get(int id) {
    const auto* row = Kestrel::Config::Expect<StaticConfig::CfgGameConfig>(id);
    return row ? row->Data : 0;
}
