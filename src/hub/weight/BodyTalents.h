#pragma once

#include "data/defs/GameDef.h"
#include "shell/Screen.h"

// The four body talents, each with its level and a bar of its experience.
class BodyTalents : public Component {
public:
    static constexpr int kTalents[] = {TalentId::Jianzhi, TalentId::Suxing, TalentId::Tineng, TalentId::Yili};

    // Back to zeros and no bars.
    void Clear();
    // Unrolls the empty tracks.
    void ShowTracks();
    // Writes the numbers, and grows the bars from nothing.
    void ShowAll();
    // Writes one talent's numbers, and moves its bar from where it is.
    void Show(int talentId);

private:
    template <class T = Node>
    T* Part(const char* name, int talentId) const;
    void Grow(Node* bar, float width);
};
