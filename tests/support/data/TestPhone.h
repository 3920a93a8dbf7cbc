#pragma once

#include <string_view>

#include "data/phone/PhoneManage.h"
#include "support/data/TestPlayer.h"

// The texts of the phone's four content files.
struct PhoneContent {
    std::string contacts, topics, posts, calls;
};

// Loads the logged-in player's phone progress and this content, as entering the game does.
PhoneManage& LoadPhone(const PhoneContent& content);
