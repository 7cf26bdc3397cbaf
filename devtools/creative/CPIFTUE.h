#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace VTCore
{
class UIAnimator;
}

namespace Tundrabit
{

// The hand tutorial of a capture scene: it hides while the finger is down and goes once the
// staged level is complete.
class CPIFTUE : public engine::Behaviour
{
    ENGINE_COMPONENT(CPIFTUE, "Tundrabit.CPIFTUE")
public:
    static constexpr const char* ANIM_CPI_FTUE_IN = "CPI_FTUE_In";
    static constexpr const char* ANIM_CPI_FTUE_OUT = "CPI_FTUE_Out";

    engine::Ref<VTCore::UIAnimator> m_uiAnimator;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(const char* animation);
    engine::EventToken m_inputToken;
    engine::EventToken m_completeToken;
};

} // namespace Tundrabit
