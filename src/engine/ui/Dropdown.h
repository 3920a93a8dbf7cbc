#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace engine {

class Text;

// A button that opens a list to choose from.
class Dropdown : public Button {
public:
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    // The value is kept within the new options.
    void SetOptions(std::vector<std::string> labels);
    int Value() const { return value; }
    void SetValue(int index, bool notify = true);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void OpenList();
    void CloseList();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    TemplatePtr listTemplate;
    Ref<Node> overlay;
};

}  // namespace engine
