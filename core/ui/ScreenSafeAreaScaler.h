#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace VTCore
{

// Fits the rectangle of its own object to the screen's safe area, optionally above the bottom
// banner. A safe area that is empty, not a number or reaches outside the screen counts as the
// whole screen.
class ScreenSafeAreaScaler : public engine::Behaviour
{
    ENGINE_COMPONENT(ScreenSafeAreaScaler, "VTCore.ScreenSafeAreaScaler")
public:
    // Editor values.
    bool m_adjustBottomToBanners = false;
    bool m_adjustToBannersDynamically = false;

    ScreenSafeAreaScaler() = default;
    ScreenSafeAreaScaler(const ScreenSafeAreaScaler& other);

    void UpdateSafeArea();
    bool ShouldAdjustToBanners() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_bannersToken;
};

} // namespace VTCore
