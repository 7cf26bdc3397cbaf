/*
 * Tests three pieces: the tracking manager behind the core access, the rules for starting the
 * location SDK, and the soft tracking pop-up. The tracking tests show that on this platform the
 * step completes inside the call and that no answer is ever reported. The location tests put a
 * settings document in place, set the device region, create a manager and then send the settings
 * event, an order that matters because the manager acts on the first event it hears. The pop-up
 * tests build a template by hand, show it through the common pop-up code and read the outcome from
 * recording services.
 */
#include "core/CoreUITestScene.h"
#include "core/geo/GeoManager.h"
#include "core/geo/VTGeoNativeWrapper.h"
#include "core/idfa/VTIDFAManager.h"
#include "core/idfa/VTIDFAPopUp.h"
#include "engine/ui/Text.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/queue/EventsQueue.h"
#include "platform/device/DeviceProfile.h"
#include "platform/geo/GeoSdk.h"
#include "services/ServiceFixture.h"
#include "settings/SettingsManagerFixture.h"
#include "settings/manager/GameSettingsEvents.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

using VTCore::Zirodadu;

namespace
{

// Has the layout the SDK start accepts, hexadecimal groups of 8-4-4-4-12 digits; the malformed
// keys further down each break it.
constexpr const char* kKey = "0b9f3c2e-58a1-4d7e-9c61-2f4e8a7b1d35";

// The core access with the tracking manager installed beside the save store and device settings.
class TrackingTest : public servicetest::ServiceTest<>
{
protected:
    // Goes straight to the engine fixture's SetUp, past the one in ServiceTest, and creates the
    // save store, queue and device settings itself. The facade takes plain pointers to them, so
    // they have to exist before it is initialised.
    void SetUp() override
    {
        testsupport::EngineTest::SetUp();
        platform::RegisterCorePlugins();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(nullptr);
        m_queue = std::make_unique<VTCore::EventsQueue>();
        m_device = engine::GameObject::Create(VTCore::DeviceSettingsManager::OBJECT_NAME)
                       ->AddComponent<VTCore::DeviceSettingsManager>();
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), m_queue.get(), nullptr, m_device, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, &m_idfa);
    }

    VTCore::VTIDFAManager m_idfa;
};

TEST_F(TrackingTest, InitialisingFinishesTheTrackingStepAtOnceAndQueuesNothing)
{
    int completed = 0;
    // The listener has to be in place before Initialise, because the event fires within that call.
    VTCore::Events::CoreEvents::OnIDFACompleted.Add([&] { ++completed; });
    m_idfa.Initialise(nullptr, m_device, m_queue.get());
    EXPECT_EQ(completed, 1);

    // The queue opens straight onto the next service: nothing of the tracking step waits in it.
    bool consentRan = false;
    m_queue->OnSplashScreenCompleted(true);
    m_queue->Subscribe(VTCore::EventsQueue::Event(this, "consent", [&] { consentRan = true; }), 1);
    EXPECT_TRUE(consentRan);
}

TEST_F(TrackingTest, WithoutTheSystemPromptNothingCountsAsAnswered)
{
    EXPECT_FALSE(Zirodadu::Core()->IsIDFAAnswered());
    EXPECT_FALSE(Zirodadu::Core()->IsIDFARejected());

    // Flags left by an earlier install on a device with the prompt do not count here.
    m_save->SetBool("IDFA_HARD_ANSWERED", "", true);
    m_save->SetBool("IDFA_HARD_ACCEPTED", "", false);
    // Answered but not accepted is the combination that would turn both queries true if the stored
    // flags were read.
    EXPECT_FALSE(Zirodadu::Core()->IsIDFAAnswered());
    EXPECT_FALSE(Zirodadu::Core()->IsIDFARejected());
}

TEST_F(TrackingTest, PromptRequestsFinishBeforeReturning)
{
    int finished = 0;
    Zirodadu::Core()->TryShowIDFASoftPopUp([&] { ++finished; });
    // Read without stepping the engine, so the callback must have run before the call returned.
    EXPECT_EQ(finished, 1);
    Zirodadu::Core()->TryShowIDFAHardPopUp([&] { ++finished; });
    EXPECT_EQ(finished, 2);
    // No callback is given here; the call has to return without trying to run one.
    Zirodadu::Core()->TryShowIDFASoftPopUp({});
}

// The location-data SDK behind the settings' country list.
class GeoTest : public servicetest::ServiceTest<>
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        platform::geo::GeoSdk::Register();
        setenv(VTCore::Native::Geo::VTGeoAndroidNative::GEO_API_KEY_VARIABLE, kKey, 1);
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so a key left set would reach later tests.
        unsetenv(VTCore::Native::Geo::VTGeoAndroidNative::GEO_API_KEY_VARIABLE);
        ServiceTest::TearDown();
    }
    // Puts a document behind the settings access without announcing it; a test sends the update
    // event itself once its manager exists. The manager is given the address of m_start, which is
    // therefore a member and not a local.
    void Settings(const std::string& json)
    {
        m_start.document = settingstest::ParseSettings(json);
        m_settings.Initialise(&m_start);
        Zirodadu::InitialiseGameSettingsZirodadu(&m_settings);
    }

    settingstest::StartingDocument m_start;
    VTGameSettings::GameSettingsManager m_settings;
};

struct GeoCase
{
    // Test listings show the case by its name rather than its bytes.
    friend void PrintTo(const GeoCase& c, std::ostream* out) { *out << c.name; }

    // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    const char* settings;
    const char* region;
    bool starts;
};

class GeoCaseTest : public GeoTest, public ::testing::WithParamInterface<GeoCase>
{
};

TEST_P(GeoCaseTest, StartsOnlyInAListedCountryWhenEnabled)
{
    const GeoCase& c = GetParam();
    Settings(c.settings);
    platform::DeviceProfile::Current().region = c.region;
    // Created before the event is sent, since it starts the SDK in response to that event.
    VTCore::Geo::GeoManager geo;
    VTGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_EQ(geo.IsStarted(), c.starts);
    // Compares the whole list, so a second start or a different key fails too, not just a missing
    // start.
    EXPECT_EQ(platform::geo::GeoSdk::Starts(),
              c.starts ? std::vector<std::string>{kKey} : std::vector<std::string>{});
}

constexpr const char* kGB = R"({"geoSettings":{"initialiseGeoSDK":true,"geoCountries":["GB","IE"]}})";

// Case matters on one side only: the region "gb" matches the entry "GB", but the region "GB" does
// not match the entry "gb". An empty region, an empty list, a missing section and a false flag
// each keep the SDK from starting.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeoCaseTest,
    ::testing::Values(
        GeoCase{"ListedInLowerCase", kGB, "gb", true}, GeoCase{"Listed", kGB, "IE", true},
        GeoCase{"EmptyRegion", kGB, "", false}, GeoCase{"NotListed", kGB, "FR", false},
        GeoCase{"Disabled", R"({"geoSettings":{"initialiseGeoSDK":false,"geoCountries":["GB"]}})", "GB",
                false},
        GeoCase{"EmptyList", R"({"geoSettings":{"initialiseGeoSDK":true,"geoCountries":[]}})", "GB", false},
        GeoCase{"NoSection", "{}", "GB", false},
        GeoCase{"EntryInLowerCase", R"({"geoSettings":{"initialiseGeoSDK":true,"geoCountries":["gb"]}})",
                "GB", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeoTest, OnlyTheFirstSettingsUpdateCounts)
{
    Settings(R"({"geoSettings":{"initialiseGeoSDK":false,"geoCountries":["GB"]}})");
    platform::DeviceProfile::Current().region = "GB";
    // The same manager hears both events; the first finds the SDK disabled and settles the matter.
    VTCore::Geo::GeoManager geo;
    VTGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();

    // A later document that enables it changes nothing.
    m_start.document = settingstest::ParseSettings(kGB);
    m_settings.Initialise(&m_start);
    VTGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_FALSE(geo.IsStarted());
    EXPECT_TRUE(platform::geo::GeoSdk::Starts().empty());
}

TEST_F(GeoTest, WithoutAWellFormedKeyTheSdkIsNotStarted)
{
    Settings(kGB);
    platform::DeviceProfile::Current().region = "GB";
    // An empty key, one without its dashes, and one whose last character is not a hexadecimal
    // digit.
    for (const char* key : {"", "0b9f3c2e58a14d7e9c612f4e8a7b1d35", "0b9f3c2e-58a1-4d7e-9c61-2f4e8a7b1d3z"})
    {
        // A new capture for each key, so a message logged for an earlier one cannot satisfy the
        // check.
        testsupport::LogCapture log;
        setenv(VTCore::Native::Geo::VTGeoAndroidNative::GEO_API_KEY_VARIABLE, key, 1);
        // A new manager for each key as well: one that has already heard an update would ignore
        // the next and log nothing.
        VTCore::Geo::GeoManager geo;
        VTGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
        EXPECT_TRUE(platform::geo::GeoSdk::Starts().empty()) << key;
        EXPECT_TRUE(log.Contains("no API key")) << key;
    }
}

} // namespace

namespace
{

// The soft tracking prompt built from a template on the core canvas, over a settings document.
class TrackingPopUpTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_scene.Build();
        m_services.InstallNow();
        Zirodadu::InitialiseAudioZirodadu(nullptr);
        Zirodadu::InitialiseAnalyticsZirodadu(nullptr);
    }

    // Installs the settings, builds a template with just the parts the pop-up needs, shows it and
    // runs one frame, so that callers see it after it has applied the settings. The result can be
    // null, which callers check before using it.
    VTCore::VTIDFAPopUp* Show(const std::string& settingsJson)
    {
        m_start.document = settingstest::ParseSettings(settingsJson);
        m_settings.Initialise(&m_start);
        Zirodadu::InitialiseGameSettingsZirodadu(&m_settings);

        engine::GameObject* model = engine::GameObject::Create("IDFAPopUp");
        // The template is switched off before the component is added, and the pop-up that
        // ShowPopup returns is switched on separately below.
        model->SetActive(false);
        auto* popup = model->AddComponent<VTCore::VTIDFAPopUp>();
        // Parts are parented to the template, so they belong to its hierarchy when it is shown.
        const auto child = [&](const char* name)
        { return engine::GameObject::Create(name, model->transform()); };
        popup->m_declineButton = child("Decline");
        popup->m_fakeDeclineButton = child("FakeDecline");
        popup->m_titleText = child("Title")->AddComponent<engine::Text>();
        popup->m_acceptText = child("Accept")->AddComponent<engine::Text>();
        VTCore::VTIDFAPopUp* shown =
            VTCore::PopUpBase::ShowPopup<VTCore::VTIDFAPopUp>(model, [this] { ++closed; });
        if (shown) shown->gameObject()->SetActive(true);
        Step();
        return shown;
    }

    static bool Active(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }

    coretest::CoreUITestScene m_scene;
    coretest::RecordingPopUpServices m_services;
    settingstest::StartingDocument m_start;
    VTGameSettings::GameSettingsManager m_settings;
    int closed = 0;
};

TEST_F(TrackingPopUpTest, TheForcedAcceptanceSettingSwapsTheDeclineButtons)
{
    struct Case
    {
        const char* settings;
        bool fakeDecline;
    };
    // A missing section counts as false: the real decline button shows and the fake one is hidden.
    // Exactly one of the two is active in each case.
    for (const Case& c : {Case{R"({"idfaSettings":{"softForceAccept":true}})", true},
                          Case{R"({"idfaSettings":{"softForceAccept":false}})", false}, Case{"{}", false}})
    {
        SCOPED_TRACE(c.settings);
        VTCore::VTIDFAPopUp* popup = Show(c.settings);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Active(popup->m_fakeDeclineButton), c.fakeDecline);
        EXPECT_EQ(Active(popup->m_declineButton), !c.fakeDecline);
        // Checks only that the title has some text, whatever the wording.
        EXPECT_NE(popup->m_titleText->text(), "");
        // Closes this pop-up and gives it a second to go, so that the next case opens on an empty
        // canvas.
        popup->SoftPopupClosed();
        StepSeconds(1.0);
    }
}

TEST_F(TrackingPopUpTest, TheAnswerIsTheEventsContext)
{
    VTCore::VTIDFAPopUp* popup = Show("{}");
    ASSERT_NE(popup, nullptr);
    // With a single pop-up open, begin() below is sure to be this one.
    ASSERT_EQ(m_services.open.size(), 1u);
    // The value is the inverse of the argument: false gives 1 and true gives 0.
    popup->Init(false);
    EXPECT_EQ(m_services.open.begin()->second.actionValue, 1);
    popup->Init(true);
    EXPECT_EQ(m_services.open.begin()->second.actionValue, 0);
    popup->OnDeclinePressed();
    // Closing takes time, so the callback is counted only after the wait.
    StepSeconds(1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(m_services.Count("sound"), 1);
    // The answer travels as the context of the closing event, which is the last call recorded and
    // so comes after the one sound.
    EXPECT_EQ(m_services.calls.back(), "close 0 reject");
}

} // namespace
