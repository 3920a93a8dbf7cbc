#pragma once

#include <string>

#include "data/defs/UtcTime.h"

// The current player as screens see it. There is one, and PlayerManage refreshes it in place.
struct UserInfo {
    std::string ID;
    std::string Name;
    int Coin = 555533335;  // conspicuous, should a screen ever show a record that was never filled
    int Diamond = 0;
    int Energy = 0;
    int SportEnergy = 0;
    std::string Birthday;  // "03-07", or empty
    int WeigthExp = 0;
    int StressValue = 0;
    int Mainline = 0;  // the highest one finished
    int ClothId = 0;
    UtcTime LoginTime;  // when the player was created
    int LogoutTime = 0;
    int WeightImgID = 0;  // the chosen avatar
};
