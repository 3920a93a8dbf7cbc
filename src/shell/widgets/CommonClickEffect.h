#pragma once

#include "engine/scene/Node.h"

// Sets off a little burst on its button at every click.
class CommonClickEffect : public engine::Component {
public:
    void PlayEffect();

protected:
    void Bind(engine::Binder& bind) override;
    void OnEnable() override { RemoveEffect(); }
    void Start() override;

private:
    void RemoveEffect();

    engine::Ref<engine::Node> clickEffect;
    engine::Vec2 objPos;
    engine::Vec2 objScale{1, 1};
};
