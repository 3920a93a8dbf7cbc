/*
 * Works out who is speaking and puts the player's name into the lines. The name is read from the
 * login module at each call and not kept here.
 */
#include "story/script/Speakers.h"

#include "engine/core/Strings.h"
#include "framework/core/ModuleMgr.h"
#include "shell/login/ModuleLogin.h"
#include "story/script/RoleData.h"

namespace {

constexpr std::string_view kPlayerMark = "{:player}";

const std::string& PlayerName() { return Kestrel::Module<ModuleLogin>().userInfo->Name; }

}  // namespace

std::string Speakers::NameOf(const Def::ConfigDialog& dialog) {
    using enum Def::TargetType;
    switch (dialog.type) {
        case player: return PlayerName();
        case other: return dialog.otherName;
        case role1:
        case role2:
        case role3: {
            // No role is found until the table has been loaded, and the name is empty then.
            const Def::ConfigRole* role = RoleData::GetInstance().GetRoleById(dialog.roleId);
            return role ? role->name : "";
        }
    }
    return "";
}

std::string Speakers::FillIn(const std::string& line) {
    return engine::ReplaceAll(line, kPlayerMark, PlayerName());
}

std::string Speakers::FillInMarkup(const std::string& line) {
    // Only the name is escaped, so markup written into the line itself keeps its effect.
    return engine::ReplaceAll(line, kPlayerMark, engine::EscapeMarkup(PlayerName()));
}
