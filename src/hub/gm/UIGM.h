#pragma once

#include "shell/Screen.h"

class BodyTalents;

// The developers' panel: edits the body talents and prods the phone. Its button on the home screen is hidden.
class UIGM : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void OnInitParams();
    void UpdateBoxEditor(int talentId);
    // Adds experience, or with a negative value takes it away.
    void OnEditorClick(int talentId, int value);
    void UpdateValue(int talentId);
    void UpdateMainLine();

    static void OnBtnTestMsgClick();
    static void OnBtnTestVoiceClick();
    static void OnBtnClearCacheClick();

    Ref<BodyTalents> talents;
};
