#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "kits/AdvertKit.h"
#include "kits/AntiAddictionKit.h"
#include "kits/LoginKit.h"

// The platform kits of this run. They start as the local stand-ins; a port or a test puts its own in their
// place before the player logs in.
struct Kits : Kestrel::Singleton<Kits> {
    Kits();

    std::unique_ptr<LoginKit> login;
    std::unique_ptr<AntiAddictionKit> antiAddiction;
    std::unique_ptr<AdvertKit> advert;
};
