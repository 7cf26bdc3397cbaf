#pragma once

#include "engine/scene/Component.h"
#include "game/tutorial/FTUEController.h"

namespace Tazzaroll
{

// The café's tutorial steps: what each step does to the HUD, the belts and the screens when it
// goes up and when it comes down. It serves the controller on its own object while it lives.
class CafeFTUESteps : public engine::Behaviour, public FTUEController::IFTUESteps
{
    ENGINE_COMPONENT(CafeFTUESteps, "Tazzaroll.CafeFTUESteps")
public:
    using FTUEToShow = FTUEController::FTUEToShow;
    using FTUEType = FTUEController::FTUEType;

    void SetUpFTUE(FTUEToShow& step) override;
    void CleanUpFTUE(FTUEToShow& step) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    FTUEController& Controller() const;

    // The café's own steps: belts, boosters, machines and the cup counter (CafeFTUEStepsCafe.cpp).
    // Each answers false for a type it does not handle.
    bool SetUpCafeStep(FTUEToShow& step);
    bool CleanUpCafeStep(FTUEToShow& step);
    // The steps of the screens around the café: tip meter, quests, skills, van, shop, sleeve
    // shop, ad passes, brew ladder and race (CafeFTUEStepsMeta.cpp).
    bool SetUpMetaStep(FTUEToShow& step);
    bool CleanUpMetaStep(FTUEToShow& step);
};

} // namespace Tazzaroll
