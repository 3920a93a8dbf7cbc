/*
 * Loads the model in every role folder and parses every motion beside it, checking that each
 * parameter a motion drives exists in that model's rig. A motion belongs to the model whose folder
 * it lies in.
 */
#include <filesystem>

#include "content/ContentCheck.h"
#include "engine/core/Files.h"
#include "engine/model/MotionClip.h"
#include "story/model/InitModel.h"

namespace {

namespace fs = std::filesystem;

// A motion's curve for a parameter that the rig lacks would be passed over without a word.
TEST_F(ContentCheck, EveryModelBuildsAndItsMotionsMoveItsOwnParameters) {
    const Log::Capture quiet;
    int motions = 0;
    // Every entry must be a folder that holds a model file of its own name, as in
    // "x/x.model3.json".
    for (const fs::path& folder : fs::directory_iterator(engine::Paths::Content() + "/Story/Texture/Role")) {
        const std::string file = folder / (folder.filename().string() + ".model3.json");
        const engine::Rig& rig =
            engine::Model::Load(file, &InitModel::BuiltinLoadAssetAtPath, nullptr)->GetRig();

        for (const fs::path& motion : fs::directory_iterator(folder / "Animation")) {
            const Where where(motion.string());
            for (const auto& track : engine::MotionClip::Parse(engine::ReadFile(motion).value()).tracks) {
                where.Expect(rig.FindParameter(track.parameter).has_value(), "its rig has no {}",
                             track.parameter);
            }
            ++motions;
        }
    }
    // Guards against passing on empty animation folders, where the inner loop would have nothing
    // to check.
    EXPECT_GT(motions, 0);
}

}  // namespace
