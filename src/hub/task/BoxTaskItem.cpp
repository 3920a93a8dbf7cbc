#include "hub/task/BoxTaskItem.h"

#include "data/util/StringUtil.h"
#include "hub/task/ModuleWay.h"

ENGINE_COMPONENT(BoxTaskItem);

namespace {
constexpr float kBarWidth = 389;
}

void BoxTaskItem::Bind(Binder& bind) {
    bind("TxtTittle", TxtTittle);
    bind("TxtPro", TxtPro);
    bind("TxtPoint", TxtPoint);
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
    TxtTittle->SetText(StringUtil::StrFormat(info.cfg->Desc, {std::to_string(needed)}));
    TxtPro->SetText(fmt::format("{}/{}", info.num, needed));
    TxtPoint->SetText(fmt::format("活跃点+{}", info.cfg->ActivePoint));
    ImgPro->SetWidth(info.num < needed ? info.num * kBarWidth / needed : kBarWidth);

    BtnGet->GetNode()->SetActive(info.stat == TaskStat::finish);
    BtnGo->GetNode()->SetActive(info.stat == TaskStat::unfinish);
    ImgGot->SetActive(info.stat == TaskStat::got);
    TxtPoint->GetNode()->SetActive(info.stat != TaskStat::got);
}

void BoxTaskItem::GoToTask() const {
    if (const auto* kind = Module<ModuleTask>().GetTaskTypeCfgById(taskItem.cfg->TaskType)) {
        Module<ModuleWay>().Go(kind->GetWayType);
    }
}
