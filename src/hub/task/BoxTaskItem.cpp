/*
 * Draws one daily task and sends its buttons on. The get button claims the task's activity points
 * through ModuleTask; the go button looks up the way for the task's type and hands it to
 * ModuleWay. Both read the item that SetData stored, so SetData must come before a click.
 */
#include "hub/task/BoxTaskItem.h"

#include <algorithm>

#include "data/defs/GameDef.h"
#include "data/util/StringUtil.h"
#include "hub/task/ModuleWay.h"

ENGINE_COMPONENT(BoxTaskItem);

namespace {

constexpr float kBarWidth = 389;

// The icon of the menu under which a kind of task is done.
const char* IconOf(int taskType) {
    switch (taskType) {
        case TaskType::login: return "icon_home";
        case TaskType::exercise:
        case TaskType::useHelpItem: return "icon_exercise";
        case TaskType::battle: return "icon_battle";
        case TaskType::buyFood:
        case TaskType::shopping: return "icon_shop";
        case TaskType::useStressItem: return "icon_relax";
        case TaskType::abilityLvUp: return "icon_talent";
        // A type without a case still gets a picture.
        default: return "icon_star";
    }
}

}  // namespace

void BoxTaskItem::Bind(Binder& bind) {
    bind("TxtTittle", TxtTittle);
    bind("TxtPro", TxtPro);
    bind("TxtPoint", TxtPoint);
    bind("ImgKind", ImgKind);
    bind("ImgPro", ImgPro);
    bind("ImgGot", ImgGot);
    bind("BtnGet", BtnGet);
    bind("BtnGo", BtnGo);
}

void BoxTaskItem::OnCreate() {
    BtnGet->onClick.Add([this] { Module<ModuleTask>().ReceiveActivePoint(taskItem.cfg->ID); });
    BtnGo->onClick.Add([this] { GoToTask(); });
}

void BoxTaskItem::SetData(const TaskItem& info) {
    taskItem = info;
    const int needed = info.cfg->TaskData;
    ImgKind->SetSprite(ResMgr::GetSprite("common", IconOf(info.cfg->TaskType)));
    TxtTittle->SetText(StringUtil::StrFormat(info.cfg->Desc, {std::to_string(needed)}));
    // What is done beyond the need counts for nothing, so the text stops where the bar does.
    const int done = std::min(info.num, needed);
    TxtPro->SetText(fmt::format("{}/{}", done, needed));
    TxtPoint->SetText(fmt::format("活跃点+{}", info.cfg->ActivePoint));
    // 2 of 5 gives 2 * 389 / 5 = 155.6; the float width keeps the division from being cut to a
    // whole number. With 0 needed and 0 done the test fails, so the bar is full and nothing is
    // divided by zero.
    ImgPro->SetWidth(done < needed ? done * kBarWidth / needed : kBarWidth);

    // A task has one state, so one of the get button, the go button and the got mark shows at a
    // time. The points make way once they are taken.
    BtnGet->GetNode()->SetActive(info.stat == TaskStat::finish);
    BtnGo->GetNode()->SetActive(info.stat == TaskStat::unfinish);
    ImgGot->SetActive(info.stat == TaskStat::got);
    TxtPoint->GetNode()->SetActive(info.stat != TaskStat::got);
}

void BoxTaskItem::GoToTask() const {
    // A type without a config row leads nowhere, and the click does nothing.
    if (const auto* kind = Module<ModuleTask>().GetTaskTypeCfgById(taskItem.cfg->TaskType)) {
        Module<ModuleWay>().Go(kind->GetWayType);
    }
}
