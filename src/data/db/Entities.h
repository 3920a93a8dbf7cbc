#pragma once

#include <string>

#include "data/defs/UtcTime.h"
#include "engine/core/Fields.h"

// The rows of the save. Fields are named exactly like their columns.

// Binds an account of the login platform to its player.
struct AccountEntity {
    std::string account;
    std::string createTime;
    int serverId = 0;
    std::string playerId;

    ENGINE_FIELDS(account, createTime, serverId, playerId)
};

struct PlayerEntity {
    std::string id;
    std::string name;
    std::string icon;
    std::string birthday;
    int weigthExp = 0;
    int maxWeigthExp = 0;
    int stressValue = 0;
    int mainline = 0;  // the highest one finished
    UtcTime createTime;
    int clothesID = 0;
    int weightImgID = 0;  // the chosen avatar
    int RemainStep = 0;

    ENGINE_FIELDS(id, name, icon, birthday, weigthExp, maxWeigthExp, stressValue, mainline, createTime,
                  clothesID, weightImgID, RemainStep)
};

// How much of one item a player holds. The row stays when the amount reaches 0.
struct ItemEntity {
    int id = 0;
    int itemId = 0;
    int type = 0;  // a GoodsType
    int remainTime = 0;
    UtcTime createTime;
    int amount = 0;
    std::string playerId;
    UtcTime updateTime;

    ENGINE_FIELDS(id, itemId, type, remainTime, createTime, amount, playerId, updateTime)
};

struct TalentEntity {
    int id = 0;
    int talentId = 0;
    int exp = 0;  // inside the current level
    int lv = 0;
    std::string playerId;
    int createTime = 0;

    ENGINE_FIELDS(id, talentId, exp, lv, playerId, createTime)
};

// A main-line step is unlocked exactly when it has a row.
struct MainlineEntity {
    int id = 0;
    int mainlineId = 0;
    std::string playerId;
    int unlocked = 0;  // not saved
    int finished = 0;
    int battleNum = 0;

    ENGINE_FIELDS(id, mainlineId, playerId, unlocked, finished, battleNum)
};

// One named list of unlocked ids, such as "3-1-7".
struct UnlockEntity {
    int id = 0;
    std::string playerId;
    std::string funcName;
    std::string data;
    int createTime = 0;

    ENGINE_FIELDS(id, playerId, funcName, data, createTime)
};

// The level of the creation game that a player is on.
struct CreationEntity {
    int id = 0;
    int currentPass = 0;
    std::string playerId;
    std::string situation;

    ENGINE_FIELDS(id, currentPass, playerId, situation)
};

// A player's story choices, as JSON; empty before the first.
struct StoryOptionEntity {
    int id = 0;
    std::string record;
    std::string playerId;

    ENGINE_FIELDS(id, record, playerId)
};

struct PlaceEntity {
    int id = 0;
    std::string sceneId;
    std::string playerId;

    ENGINE_FIELDS(id, sceneId, playerId)
};
