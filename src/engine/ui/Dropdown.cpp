/*
 * Opens a list of options on a click and keeps the index picked from it. Each opening makes an
 * overlay under the canvas's node and fills a copy of the template there; a click on the overlay
 * closes it. A pick closes the list before it sets the value, and new options or disabling close
 * it too.
 */
#include "engine/ui/Dropdown.h"

#include "engine/assets/Binder.h"
#include "engine/assets/Template.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_COMPONENT(Dropdown);

void Dropdown::Bind(Binder& bind) {
    Button::Bind(bind);
    bind("Label", label);
    bind("List", listTemplate);
}

void Dropdown::OnCreate() {
    onClick.Add([this] { OpenList(); });
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    CloseList();
}

void Dropdown::SetOptions(std::vector<std::string> labels) {
    // The items of an open list look up the options by index, so it is closed before they change.
    CloseList();
    options = std::move(labels);
    SetValue(value, false);
}

void Dropdown::SetValue(int index, bool notify) {
    // With no options the upper bound is -1 and the outer max gives 0; with three, 7 becomes 2.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    label->SetText(options.empty() ? "" : options[index]);
    if (std::exchange(value, index) != index && notify) onValueChanged.Invoke(index);
}

// The list hangs below the button but lives on top of the canvas, where nothing clips or covers it.
void Dropdown::OpenList() {
    const auto* canvas = GetNode()->FindComponentInParent<CanvasScaler>();
    if (!canvas || !listTemplate) return;
    overlay = Node::Create("DropdownList", canvas->GetNode());
    overlay->Stretch();
    Clickable::Of(overlay)->onClick.Add(this, [this] { CloseList(); });

    Node* list = listTemplate->Instantiate(overlay);
    const Rect button = GetNode()->WorldRect();
    list->SetPivot({0.5f, 1});
    // The pivot is the middle of the list's top. With the overlay's bottom at 0 and a list 300
    // high, a button edge at 200 is raised to 300, so the list does not run off below.
    list->SetWorldPosition(
        {button.Center().x, std::max(button.min.y, overlay->WorldRect().min.y + list->Height())});

    auto* view = list->GetComponentInChildren<ListView>();
    view->Init("Option", [this](Node* item, int index) {
        item->GetComponent<Text>("Label")->SetText(options[index]);
        if (Node* mark = item->Find("Mark")) mark->SetActive(index == value);
        Clickable::Of(item)->onClick.Set([this, index] {
            CloseList();
            SetValue(index);
        });
    });
    view->SetCount(static_cast<int>(options.size()));
    view->ScrollToItem(value - 1);
}

void Dropdown::CloseList() {
    if (overlay) overlay->Destroy();
}

}  // namespace engine
