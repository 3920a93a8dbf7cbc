/*
 * Holds the role table, keyed by the id as decimal text, and lets a story editor add and change
 * rows. LoadRoleData keeps the old table until the response arrives, then empties it before
 * parsing, so a failed load leaves no stale roles behind.
 */
#include "story/script/RoleData.h"

#include "data/util/PathUtil.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "story/script/StoryJson.h"

using Def::ConfigRole;

engine::Task RoleData::LoadRoleData() {
    const std::string path = PathUtil::GetCfgRoleManagePath() + "Role.json";
    const engine::HttpResponse file = co_await engine::Http::Get(path);
    roleData.clear();
    try {
        if (!file.Ok()) engine::Fail("{}", file.error);
        roleData = Def::ParseRoles(file.body);
    } catch (const std::exception& error) {
        engine::Log::Error("cannot read the role table {}: {}", path, error.what());
    }
}

const ConfigRole* RoleData::GetRoleById(int roleId) const {
    const auto role = roleData.find(std::to_string(roleId));
    return role == roleData.end() ? nullptr : &role->second;
}

std::vector<ConfigRole> RoleData::GetRoleDataByType(int type) const {
    std::vector<ConfigRole> roles;
    for (const auto& [key, role] : roleData) {
        if (role.type == type) roles.push_back(role);
    }
    return roles;
}

// With keys 1, 2 and 3 the first try is 3, which is taken, so the new role gets 4.
void RoleData::AddRoleData(ConfigRole role) {
    // A table that counts from 1 has that id already, and its last role must not be written over.
    role.id = static_cast<int>(roleData.size());
    while (GetRoleById(role.id)) ++role.id;
    roleData.emplace(std::to_string(role.id), role);
}

void RoleData::ModifyRoleData(ConfigRole role) {
    // The check comes first because operator[] would add an empty row for an unknown key.
    if (!roleData.contains(CurModifyId)) return;
    ConfigRole& row = roleData[CurModifyId];
    role.id = row.id;
    row = std::move(role);
}
