/*
 * Gives each of the three kit pointers a local implementation at construction, so none of them
 * starts null.
 */
#include "kits/Kits.h"

#include "kits/local/LocalAdvertKit.h"
#include "kits/local/LocalAntiAddictionKit.h"
#include "kits/local/LocalLoginKit.h"

Kits::Kits()
    : login(std::make_unique<LocalLoginKit>()),
      antiAddiction(std::make_unique<LocalAntiAddictionKit>()),
      advert(std::make_unique<LocalAdvertKit>()) {}
