#pragma once

#include <map>
#include <string>

namespace Def {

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

}  // namespace Def
