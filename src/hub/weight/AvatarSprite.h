#pragma once

#include "data/config/Tables.h"
#include "framework/resources/ResMgr.h"

// The picture of an avatar. A missing row or sprite is reported, and gives null.
inline engine::SpritePtr AvatarSprite(int avatarId) {
    const auto* avatar = Kestrel::Config::Expect<StaticConfig::CfgWeightImg>(avatarId);
    return avatar ? Kestrel::ResMgr::GetSprite("uiweight", avatar->Img) : nullptr;
}
