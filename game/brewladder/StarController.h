#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
class Text;
} // namespace engine

namespace Tazzaroll
{

// The star of one brew-ladder row with the row's level number: lit once the level is reached.
class StarController : public engine::Behaviour
{
    ENGINE_COMPONENT(StarController, "Tazzaroll.StarController")
public:
    engine::Ref<engine::GameObject> reachedStar;
    engine::Ref<engine::GameObject> notReachedStar;
    engine::Color textColorReached = engine::Color::white();
    engine::Color textColorNotReached = engine::Color::gray();
    engine::Ref<engine::Text> text;

    void SetReachedLevel();
    void SetNotReachedLevel();
    // Whether the reached look is on.
    bool Reached() const { return m_reached; }

private:
    bool m_reached = false;
};

} // namespace Tazzaroll
