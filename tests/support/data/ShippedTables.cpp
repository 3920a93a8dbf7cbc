/*
 * Registers the tables first, then loads each asset of the built config bundle by name, preferring
 * the caller's text. Replacements for names outside the bundle are ignored.
 */
#include "support/data/ShippedTables.h"

#include "data/config/Tables.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Run.h"

void LoadShippedTables(const std::map<std::string, std::string>& replaced) {
    StaticConfig::RegisterTables();
    const engine::Bundle shipped(engine::Paths::BuiltContent(), "config");
    for (const auto& asset : shipped.Assets()) {
        const std::string& name = asset->Name();
        Kestrel::Config::LoadTable(
            name, replaced.contains(name) ? replaced.at(name) : shipped.Find<engine::TextAsset>(name)->text);
    }
}
