/*
 * Takes a copy of the played lines from StoryData at each opening and shows them in a list. The
 * row callback set up in OnInit reads that copy by index.
 */
#include "story/player/UIStoryRewiew.h"

#include "story/script/Speakers.h"
#include "story/script/StoryData.h"

void UIStoryRewiew::OnInit() {
    OnClick("BtnClose", [] { UIMgr::Close<UIStoryRewiew>(); });
    list = GetComponent<ListView>("ScrollRect");
    list->Init("BoxItem", [this](Node* row, int index) {
        const Def::DialogInfo& line = listData[index];
        Text* name = row->GetComponent<Text>("TxtTittle");
        name->SetText(line.name);
        name->GetNode()->SetActive(!line.name.empty());
        row->GetComponent<Text>("TxtContent")->SetText(Speakers::FillInMarkup(line.content));
    });
}

void UIStoryRewiew::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    // The copy is replaced before the count is set, so that the rows the list asks for have their
    // lines.
    listData = StoryData::GetInstance().GetReadDialogData();
    list->SetCount(static_cast<int>(listData.size()));
}
