/*
 * Finds the battle pictures in one bundle and maps talent ids to icons. ShowTalents parses the
 * cell once, and its list then draws each entry through ShowTalent.
 */
#include "minigames/battle/BattleArt.h"

#include "data/defs/GameDef.h"
#include "minigames/CellList.h"

namespace BattleArt {

SpritePtr GetSprite(std::string_view name) { return ResMgr::GetSprite(kBundle, name); }

SpritePtr GetStage(std::string_view npcImg) { return GetSprite(fmt::format("{}_stage", npcImg)); }

void ShowTalent(Image& image, int talentId) {
    constexpr std::pair<int, const char*> icons[] = {{TalentId::Gushi, "zdxt_frame_06"},
                                                     {TalentId::Wenbi, "zdxt_frame_05"},
                                                     {TalentId::Qinggan, "zdxt_frame_04"},
                                                     {TalentId::Luoji, "zdxt_frame_03"}};
    for (const auto& [talent, icon] : icons) {
        if (talent == talentId) image.SetSprite(GetSprite(icon));
    }
}

void ShowTalents(ListView& list, std::string_view npcTalent) {
    // A cell that cannot be read gives an empty list, not an error.
    const auto talentArr = CellList::Numbers(npcTalent, ';').value_or(std::vector<int>());
    // The callback owns a copy of the ids, because the list may ask for cells after this function
    // has returned.
    list.Init("ImgTalent", [talentArr](Node* cell, int index) {
        ShowTalent(*cell->GetComponent<Image>(), talentArr[index]);
    });
    list.SetCount(static_cast<int>(talentArr.size()));
}

}  // namespace BattleArt
