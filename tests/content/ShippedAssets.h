/*
 * Lets a test visit every shipped asset of one type, by loading the bundles in the content folder
 * one after another.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Bundle.h"
#include "engine/core/Run.h"

// Calls `visit(asset, bundleName)` for each asset of the kind in every built bundle.
template <class Kind, class Visit>
void ForEachShipped(Visit visit) {
    for (const auto& file : std::filesystem::directory_iterator(engine::Paths::Content())) {
        const std::string name = file.path().filename();
        // A bundle is a plain file without an extension and not hidden; the resources bundle is
        // let in by its name.
        const bool isBundle = !file.is_directory() && !file.path().has_extension() && name[0] != '.';
        if (!isBundle && name != engine::Bundle::kResources) continue;
        const engine::BundlePtr bundle = engine::Bundles::LoadNow(name);
        ASSERT_TRUE(bundle) << name;
        for (const auto& asset : bundle->Assets()) {
            // The cast also accepts types derived from Kind.
            if (const auto* match = dynamic_cast<const Kind*>(asset.get())) visit(*match, name);
        }
    }
}
