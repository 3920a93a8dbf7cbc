/*
 * Gives steps their random identity, and places the paths of story files under the streaming
 * assets folder.
 */
#include "story/script/StoryRecords.h"

#include "data/util/PathUtil.h"
#include "engine/core/Random.h"

namespace Def {

void ConfigStory::CreateIdenty() {
    // Only each x is replaced; the fixed 4 and 8 mark a random GUID.
    identy = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : identy) {
        if (digit == 'x') digit = "0123456789abcdef"[engine::Random::Range(0, 16)];
    }
}

std::string StoryAddress(const std::string& path) { return PathUtil::GetStreamingAssetsPath() + "/" + path; }

}  // namespace Def
