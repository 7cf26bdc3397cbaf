/*
 * Supplies the data and the fixture for testing the mediation adapter against the SDK. Row and
 * UnitsJson build the settings text that names the ad units, Ad builds the fills the SDK answers
 * with, and AdsTest feeds the settings to a manager and starts an adapter on top. ReceiveSettings
 * belongs before StartAdapter when the adapter is to start with those units. The helpers outside
 * the class are also used by tests built on other fixtures.
 */
#pragma once

#include "ads/mediation/AdsProviderMediation.h"
#include "core/facade/Zirodadu.h"
#include "platform/ads/MediationSdk.h"
#include "services/ServiceFixture.h"
#include "settings/GameSettingsAccess.h"
#include "settings/SettingsManagerFixture.h"
#include "settings/manager/GameSettingsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace adstest
{

using Sdk = platform::ads::MediationSdk;

// An SDK key of the issued form.
inline const std::string SDK_KEY = std::string(80, 'k') + "-_0A9z";

// Derives the remaining fields from the unit so that a mix-up between ads shows in an expectation:
// Ad("b1", 0.001, "BANNER") has network "network-b1", placement "placement-b1" and creative
// "creative-b1".
inline Sdk::AdInfo Ad(const std::string& unit, double revenue, const std::string& format = "INTER")
{
    Sdk::AdInfo ad;
    ad.adUnitIdentifier = unit;
    ad.adFormat = format;
    ad.networkName = "network-" + unit;
    ad.networkPlacement = "placement-" + unit;
    ad.creativeIdentifier = "creative-" + unit;
    ad.revenue = revenue;
    ad.revenuePrecision = "exact";
    return ad;
}

// Settings JSON of the ad units: {"adSettings":{...}} with the given rows per format.
inline std::string UnitsJson(const std::string& interstitial, const std::string& reward,
                             const std::string& banner, bool multiple = true, const std::string& extra = "")
{
    // The pieces are joined as they are. Several rows for one format need commas between them, and
    // a non-empty extra must end with a comma because another key follows it. With Row("b1") as
    // the banner argument, the banner list becomes [{"ad_unit":"b1","enable":true}] and the two
    // empty strings give empty lists.
    return R"({"adSettings":{)" + extra + R"("waterfallDataSettings":{"enableMultipleWaterfalls":)" +
           (multiple ? "true" : "false") + R"(,"android":{"interstitial":[)" + interstitial +
           R"(],"reward":[)" + reward + R"(],"banner":[)" + banner + "]}}}}";
}
// The unit name is not escaped, so it must not contain quotes or backslashes.
inline std::string Row(const std::string& unit, bool enable = true)
{
    return R"({"ad_unit":")" + unit + R"(","enable":)" + (enable ? "true" : "false") + "}";
}

// The framework's core and analytics as the ads find them, a settings manager fed by the
// test, and the SDK key in place.
class AdsTest : public servicetest::ServiceTest<>
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        ::setenv(VTAds::AdsProviderMediation::SDK_KEY_VARIABLE, SDK_KEY.c_str(), 1);
        m_settings = std::make_unique<VTGameSettings::GameSettingsManager>();
        m_settings->Initialise(nullptr, std::make_unique<settingstest::FakeSettingsServer>(*m_settings));
        VTCore::Zirodadu::InitialiseGameSettingsZirodadu(m_settings.get());
    }
    // The adapter goes first, then the settings it was started with, and the base fixture's
    // services last.
    void TearDown() override
    {
        adapter.reset();
        m_settings.reset();
        ::unsetenv(VTAds::AdsProviderMediation::SDK_KEY_VARIABLE);
        ServiceTest::TearDown();
    }

    // Bypasses the request and delivers the document straight to the success handler. The Answers
    // object is stored because it has to last beyond this call.
    void ReceiveSettings(std::string_view json)
    {
        auto document = settingstest::ParseSettings(json);
        document->objectID = "settings";
        m_answers.push_back(std::make_unique<settingstest::Answers>());
        m_settings->GetGameSettingsSuccess(m_answers.back()->With(document));
    }

    // The adapter as the ads manager starts it: dealt the formats, Init, the SDK initialised.
    VTAds::AdsProviderMediation& StartAdapter(bool interstitials = true, bool rewards = true,
                                              bool banners = true)
    {
        // Replaces an adapter from an earlier call, which invalidates references to it. A format
        // whose flag is false is simply not dealt, so a test can start the adapter with a single
        // format.
        adapter = std::make_unique<VTAds::AdsProviderMediation>();
        if (interstitials) adapter->DealInterstial();
        if (rewards) adapter->DealRewards();
        if (banners) adapter->DealBanners();
        adapter->Init(nullptr);
        Step();
        return *adapter;
    }

    // The "ad_impression_unified" events recorded so far.
    std::vector<testsupport::RecordedEvent> Impressions() const
    {
        std::vector<testsupport::RecordedEvent> found;
        for (const auto& event : events)
            if (event.name == "ad_impression_unified") found.push_back(event);
        return found;
    }
    // The recording provider behind the analytics access.
    testsupport::RecordingProvider& provider()
    {
        // The cast is unchecked: it relies on the recording provider being registered and being
        // first in the list.
        return static_cast<testsupport::RecordingProvider&>(*m_analytics->Providers().front());
    }
    // The text "<absent>" marks a parameter that was not sent, as opposed to one with an empty
    // value.
    static std::string Text(const testsupport::RecordedEvent& event, const char* key)
    {
        const auto* value = event.parameters.Find(key);
        return value ? std::string(value->AsString()) : std::string("<absent>");
    }

    std::unique_ptr<VTGameSettings::GameSettingsManager> m_settings;
    std::unique_ptr<VTAds::AdsProviderMediation> adapter;

private:
    std::vector<std::unique_ptr<settingstest::Answers>> m_answers;
};

} // namespace adstest
