#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

// The records that the reporting service is sent. An open id is absent until the player has logged in.

struct EventData {
    std::string id;
    std::optional<std::string> openid;
    ENGINE_FIELDS(id, openid)
};

struct VideoData {
    std::string id;
    std::optional<std::string> openid;
    std::string finish;
    ENGINE_FIELDS(id, openid, finish)
};

struct ItemLevel {
    std::string id, type, level, role_id;
    ENGINE_FIELDS(id, type, level, role_id)
};

// The remote configuration that it answers with.

struct AdPosition {
    std::string id, width, height;
    ENGINE_FIELDS(id, width, height)
};

struct ConfigData {
    std::map<std::string, std::vector<AdPosition>> ad_position;
    ENGINE_FIELDS(ad_position)
};

struct MsgConfigEntity {
    int code = 0;
    std::string msg;
    ConfigData data;
    ENGINE_FIELDS(code, msg, data)
};
