/*
 * Loads an effect bundle, then queues a popup with the place's picture. A click anywhere closes it
 * and, in the guide's story2 step, fires the event that lets the map go on with the guide.
 */
#include "hub/world/UINewPlace.h"

#include "data/defs/EventDef.h"
#include "hub/world/ModuleWorld.h"
#include "shell/UIUtil.h"
#include "shell/guide/ModuleGuide.h"

void UINewPlace::Announce(int placeId) {
    ResMgr::LoadAsyncAB("effect_xinchangjing", [placeId] { UIUtil::Open<UINewPlace>(placeId); });
}

void UINewPlace::OnInit() {
    imgIcon = GetComponent<Image>("ImgIcon");
    OnClickAnywhere([] {
        UIUtil::Close<UINewPlace>();
        if (Module<ModuleGuide>().IsInStep(NewGuideType::story2))
            EventMgr::FireEvent(EventDef::WorldGuideUpdate);
    });
}

void UINewPlace::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    // An unknown id leaves the picture as it was.
    if (const auto* place = Module<ModuleWorld>().GetCfgById(args.Get<int>(0))) {
        imgIcon->SetSprite(ResMgr::GetSprite("uinewplace", place->Icon));
    }
}
