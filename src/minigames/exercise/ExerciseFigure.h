#pragma once

#include "shell/Screen.h"

// The exercising figure: a flip-book with one child for each picture.
class ExerciseFigure : public Component {
public:
    void SetPictures(const std::vector<std::string>& names);
    void Advance(float seconds);

private:
    void ShowCurrent();

    int pictureCount = 0;
    int curActionCount = 0;
    float peopleAnimTime = 0;
};
