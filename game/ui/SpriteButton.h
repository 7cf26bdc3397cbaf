#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tazzaroll
{

// A tap target of the 3D scene: a press whose ray from the main camera first hits this
// object's collider runs the callback, once per press.
class SpriteButton : public engine::Behaviour
{
    ENGINE_COMPONENT(SpriteButton, "Tazzaroll.SpriteButton")
public:
    engine::Event<> m_onClickCallback;

    void ButtonPressed();

protected:
    void Update() override;
};

} // namespace Tazzaroll
