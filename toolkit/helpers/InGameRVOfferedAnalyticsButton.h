#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <string>

namespace DEZarudiza
{

// Reports one rewarded-video offer per lifetime of its button: the open event starts with the
// component and is completed at its destruction with whether the player pressed at least once.
class InGameRVOfferedAnalyticsButton : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(InGameRVOfferedAnalyticsButton, "DEZarudiza.InGameRVOfferedAnalyticsButton")
public:
    static constexpr const char* EVENT_NAME = "in_game_rv_offered";

    std::string m_offerReward;
    std::string m_adLocation;
    bool m_accepted = false;
    int m_evKey = -1;

    InGameRVOfferedAnalyticsButton() = default;
    // A copy reports an offer of its own.
    InGameRVOfferedAnalyticsButton(const InGameRVOfferedAnalyticsButton& other)
        : BaseBehaviour(other), m_offerReward(other.m_offerReward), m_adLocation(other.m_adLocation)
    {
    }

    void SetOfferReward(const std::string& value) { m_offerReward = value; }
    void SetAdLocation(const std::string& adLocation) { m_adLocation = adLocation; }
    void OnButtonClicked() { m_accepted = true; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace DEZarudiza
