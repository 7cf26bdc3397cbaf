/*
 * Declares a component that copies a shared integer into a text; a missing text or value leaves
 * the caption as it was.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class Text;
template <typename T> class SharedValue;
using SharedInt = SharedValue<int>;
} // namespace engine

namespace Tazzaroll
{

class UpdateTextBaseOnIntScriptableData : public engine::Behaviour
{
    ENGINE_COMPONENT(UpdateTextBaseOnIntScriptableData, "Tazzaroll.UpdateTextBaseOnIntScriptableData")
public:
    engine::Ref<engine::Text> text;
    std::shared_ptr<engine::SharedInt> data;
    bool addDelay = false;
    // Seconds to wait before the first write; used only when addDelay is set.
    float delayAmount = 0.f;

    void UpdateText();
    engine::Routine WaitAndUpdateText();

protected:
    void Start() override;
};

} // namespace Tazzaroll
