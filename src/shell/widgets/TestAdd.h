#pragma once

#include <string>

#include "engine/scene/Component.h"

// For trying a clip out: plays the one that its attribute `dd` names, as "bundle/name", a second after
// loading.
class TestAdd : public engine::Component {
protected:
    void Bind(engine::Binder& bind) override;
    void Start() override;

private:
    std::string dd;
};
