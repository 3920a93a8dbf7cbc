#pragma once

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"
#include "story/script/EditorRecords.h"
#include "story/script/StoryRecords.h"

// The table of those who speak in the stories. It is empty until it has been read, and when it cannot be.
class RoleData : public Kestrel::Singleton<RoleData> {
public:
    static RoleData& GetInstance() { return Instance(); }

    engine::Task LoadRoleData();
    const Def::Entries<Def::ConfigRole>& GetRoleData() const { return roleData; }
    // Null for an id without a row.
    const Def::ConfigRole* GetRoleById(int roleId) const;

    // For a story editor.
    std::vector<Def::ConfigRole> GetRoleDataByType(int type) const;
    // The role's id becomes the number of roles before it.
    void AddRoleData(Def::ConfigRole role);
    // Changes the role under CurModifyId, which keeps its id.
    void ModifyRoleData(Def::ConfigRole role);
    std::string CurModifyId = "0";
    std::map<std::string, Def::ConfigRoleType> roleTypeData;
    std::string CurOpenStroyFilePath;
    Def::RoleOptType OptType = Def::RoleOptType::add;

private:
    Def::Entries<Def::ConfigRole> roleData;
};
