#pragma once

#include "shell/Screen.h"

// A panel that hangs a copy of its "Item" template just below its own middle. Nothing uses it yet.
class BoxPopCtrl : public Component {
public:
    void OnInitItem();

protected:
    void Bind(Binder& bind) override { bind("Item", itemTemplate); }

private:
    TemplatePtr itemTemplate;
};
