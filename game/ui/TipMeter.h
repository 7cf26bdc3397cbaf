#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine
{
class Animator;
class Behaviour;
class Button;
class GameObject;
class Image;
} // namespace engine

namespace Tazzaroll
{

// The HUD's tip meter and the tip screen it opens: every sale fills the meter; a full one lights
// its button, which opens the tip screen with the spin wheel. Each opening in a café slows the
// next filling. Its timed steps run on the interface's component, which hosts it.
class TipMeter
{
public:
    static constexpr const char* KEY_TIP_METER = "TipMeter";
    static constexpr const char* ANIM_METER_FULL = "Meter Full";
    static constexpr const char* ANIM_CLOSE = "Close";

    // The meter's and the screen's scene objects, handed over by the scene builder.
    struct Views
    {
        engine::Ref<engine::Animator> tipMeter;
        engine::Ref<engine::Image> tipMeterFill;
        engine::Ref<engine::Button> tipMeterButton;
        engine::Ref<engine::GameObject> tipScreen;
        engine::Ref<engine::Animator> spinScreenAnim;
    };

    // `hud` is the interface's HUD root, which the tip screen covers.
    TipMeter(engine::Behaviour& host, const engine::Ref<engine::GameObject>& hud) : m_host(host), m_hud(hud)
    {
    }
    TipMeter(const TipMeter&) = delete;

    void Attach(Views views);
    const Views& views() const { return m_views; }

    // The tip screen is up (or closing).
    bool spinScreenUp() const { return m_spinScreenUp; }

    // The stored fill at creation.
    void LoadStoredFill();
    void AddToTipMeter(float cashAmount);
    void CheckTipMeter();
    void TipMeterReady();
    void ResetTipMeter();
    void ShowTipScreen();
    void CloseTipScreen();
    int GetTimesSpinScreenHasBeenUp() const;
    void SetTimesSpinScreenHasBeenUp(int amount);
    // The machine-upgrade panel covers the meter's place while it is up.
    void ShowTipMeterParent(bool shown);

private:
    engine::Routine EnableTipMeterButton();
    engine::Routine FinishClosingTipScreen();

    engine::Behaviour& m_host;
    const engine::Ref<engine::GameObject>& m_hud;
    Views m_views;
    bool m_spinScreenUp = false;
};

} // namespace Tazzaroll
