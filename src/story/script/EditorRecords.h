#pragma once

#include <map>
#include <string>

// What a story editor works with. The game itself reads none of it.
namespace Def {

// A kind of role in the role table.
struct ConfigRoleType {
    int id = 0;
    std::string name;
};

// Placeholders of the editor, with nothing in them yet.
struct ConfigAni {};
struct ModelJson {};

// One part of a dialogue box, as a story editor lays it out.
struct UIDetail {
    double x = 0, y = 0;
    int show = 1;
    std::string align = "left";
    std::string color;
    float width = 100, height = 100;
    std::string text, src, type;
    int size = 12;
};

// The parts of a dialogue box, one of each type.
struct UIBoxDetail {
    std::string type;
    std::map<std::string, UIDetail> data;

    void setData(const UIDetail& detail) { data[detail.type] = detail; }
};

// The parts of a dialogue box that the editor places.
struct StyleItemType {
    static constexpr const char* Name = "name";
    static constexpr const char* Dialogue = "dialogue";
};

// Whether the role being edited is changed or new.
enum class RoleOptType { modify, add };
// Where a list of steps is redrawn from.
enum class RefreshList { zeroPoint, curPoint };
// The editor's menus.
enum class MenuType { story, style, roleManage };

// The names of the editor's own events.
struct EventDefine {
    static constexpr const char* StyleCreateSuccess = "StyleCreateSuccess";
    static constexpr const char* EditRole = "EditRole";
    static constexpr const char* SaveRoleSuccess = "SaveRoleSuccess";
    static constexpr const char* EditStyle = "EditStyle";
    static constexpr const char* ShowStyle = "ShowStyle";
    static constexpr const char* EditDrawing = "EditDrawing";
    static constexpr const char* AddDrawing = "AddDrawing";
    static constexpr const char* ReadyStoryData = "ReadyStoryData";
    static constexpr const char* EditStory = "EditStory";
    static constexpr const char* StyleDragEnd = "StyleDragEnd";
    static constexpr const char* StoryDisplay = "StoryDisplay";
    static constexpr const char* EditStyleName = "EditStyleName";
    static constexpr const char* EditDialogContent = "EditDialogContent";
};

}  // namespace Def
