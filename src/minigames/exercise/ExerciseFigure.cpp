/*
 * Loops through a list of pictures by showing one child at a time, moving on every 0.15 seconds or
 * at the first frame after that.
 */
#include "minigames/exercise/ExerciseFigure.h"

#include "minigames/exercise/ExerciseRules.h"

ENGINE_COMPONENT(ExerciseFigure);

namespace {

constexpr float animInterval = 0.15f;

}  // namespace

void ExerciseFigure::SetPictures(const std::vector<std::string>& names) {
    Node* figure = GetNode();
    // There must be a first child to clone. Children left over from a longer list are kept, and
    // ShowCurrent hides them.
    pictureCount = static_cast<int>(names.size());
    while (figure->ChildCount() < pictureCount) figure->Child(0)->Clone(figure);
    for (int i = 0; i < pictureCount; ++i) {
        Image* picture = figure->Child(i)->GetComponent<Image>();
        picture->SetSprite(ResMgr::GetSprite(ExerciseRules::kBundle, names[i]));
        picture->SetNativeSize();
    }
    curActionCount = 0;
    peopleAnimTime = 0;
    ShowCurrent();
}

void ExerciseFigure::Advance(float seconds) {
    peopleAnimTime += seconds;
    // The test for no pictures also protects the remainder below from dividing by zero.
    if (peopleAnimTime < animInterval || pictureCount == 0) return;
    peopleAnimTime = 0;
    curActionCount = (curActionCount + 1) % pictureCount;
    ShowCurrent();
}

void ExerciseFigure::ShowCurrent() {
    for (int i = 0; i < GetNode()->ChildCount(); ++i) {
        GetNode()->Child(i)->SetActive(i == curActionCount && i < pictureCount);
    }
}
