#include "core/events/CoreEvents.h"
#include "core/threading/ActionsDispatcher.h"
#include "core/time/TimeUtils.h"
#include "core/ui/PopUpServices.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/consent/ConsentSdk.h"
#include "platform/consent/SharedPreferences.h"
#include "platform/device/DeviceProfile.h"
#include "server/BackendTestFixture.h"
#include "server/documents/GDPRConsentRecord.h"
#include "services/ServiceFixture.h"
#include "services/consent/ConsentFormManager.h"
#include "services/consent/GDPRAccess.h"
#include "services/consent/GDPREvents.h"
#include "services/consent/GDPRManager.h"
#include "services/localisation/LocalisationAccess.h"
#include "services/localisation/TextManager.h"
#include "settings/sections/GDPR.h"
#include "support/BackendEnvelope.h"
#include "support/LogCapture.h"
#include "support/SettingsFeed.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using platform::DeviceProfile;
using platform::consent::ConsentSdk;
using platform::consent::ConsentStatus;
using platform::consent::FormError;
using VTCore::Zirodadu;
using VTGDPR::GDPRManager;

namespace
{

// The defaulted comparison lets a test compare a whole list of updates, order included, in one
// expectation.
struct SentUpdate
{
    std::string consentId;
    bool agreed;
    int64_t time;
    friend bool operator==(const SentUpdate&, const SentUpdate&) = default;
};

class RecordingServer : public VTGDPR::IGDPRServer
{
public:
    // Holds a reference to the fixture's list, so updates stay readable after the manager has
    // dropped its server; the list must outlive the manager.
    explicit RecordingServer(std::vector<SentUpdate>& sent) : m_sent(sent) {}
    void UpdateGDPRAgreed(const std::string& consentId, bool agreed, int64_t time) override
    {
        m_sent.push_back({consentId, agreed, time});
    }

private:
    std::vector<SentUpdate>& m_sent;
};

// Popup analytics as the analytics manager will keep them: one open event per key.
class RecordingPopUpServices : public VTCore::PopUpServices
{
public:
    // An empty closeType means that no close type has been set, which is what HasSetCloseType
    // reports.
    struct Schema : VTCore::IPlayerPopupSchema
    {
        std::string type, closeType;
        void SetPopupType(const std::string& popupType) override { type = popupType; }
        void SetCloseType(const std::string& close) override { closeType = close; }
        bool HasSetCloseType() const override { return !closeType.empty(); }
        void SetActionValue(int) override {}
    };
    int AddEventWithKey(const std::string& popupType) override
    {
        open[next].type = popupType;
        // Keys count up from 0 and are not reused after a close, so a late call with an old key
        // cannot reach a newer event.
        return next++;
    }
    // The returned pointer leads into the map. Map nodes do not move when others are added, so it
    // stays valid until CloseEventWithKey erases that key.
    VTCore::IPlayerPopupSchema* GetOrJoinEventWithKey(int key) override
    {
        auto it = open.find(key);
        return it == open.end() ? nullptr : &it->second;
    }
    void CloseEventWithKey(int key) override
    {
        auto it = open.find(key);
        if (it == open.end()) return;
        // The event leaves a text such as "PopUpPlatformGDPR:Agree", so one comparison checks the
        // popup type, the close type and how many events were closed. An unknown key adds nothing.
        closed.push_back(it->second.type + ":" + it->second.closeType);
        open.erase(it);
    }

    std::map<int, Schema> open;
    std::vector<std::string> closed;
    int next = 0;
};

// Templated on the base fixture so that the same consent helpers serve both the plain engine and
// the backend tests. Members of the dependent base need "this->" or a using-name to be found.
template <typename Base> class ConsentFixture : public servicetest::ServiceTest<Base>
{
protected:
    using Fixture = servicetest::ServiceTest<Base>;

    void SetUp() override
    {
        Fixture::SetUp();
        PrepareDevice();
    }
    void TearDown() override
    {
        // The manager goes first because it uses the settings, popups and sent list of this
        // fixture. Left to the destructor, it would outlive them, as members are destroyed in
        // reverse order of declaration. The popup services are uninstalled before their object
        // dies.
        manager.reset();
        feed.reset();
        VTCore::PopUpServices::Install(nullptr);
        Fixture::TearDown();
    }

    // Sets the state a fresh process starts from, so both SetUp and Restart run it. The default
    // player is in France with a usable advertising id and the remote switch on; tests that need
    // another player change this before CreateManager.
    void PrepareDevice()
    {
        platform::SharedPreferences::Register();
        VTCore::ActionsDispatcher::Initialize();
        VTCore::PopUpServices::Install(&popups);
        DeviceProfile::Current().region = "FR";
        DeviceProfile::Current().advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
        remote.enabled = true;
        VTGDPR::GDPREvents::GDPRCanTrackEvent.Add([this](bool canTrack)
                                                  { canTrackEvents.push_back(canTrack); });
        VTGDPR::GDPREvents::DelayedGDPRCanTrackEvent.Add([this](bool canTrack)
                                                         { delayedEvents.push_back(canTrack); });
        // The next entry of the popup queue, to see it move on.
        this->m_queue->Subscribe(VTCore::EventsQueue::Event(this, "AdsStart", [this] { ++adsStarted; }), 3);
    }

    // CreateManager calls this from the test body, so a derived fixture can override it and choose
    // which server the manager builds.
    virtual VTGDPR::GDPRServerFactory ServerFactory()
    {
        return [this] { return std::make_unique<RecordingServer>(sent); };
    }

    void CreateManager()
    {
        manager = std::make_unique<GDPRManager>(ServerFactory());
        // The manager gets a pointer to remote rather than a copy, so a test can change the
        // settings after this call and the next read sees them. The source is set before
        // Initialise so that it is there from the start.
        manager->SetSettingsSource([this] { return &remote; });
        manager->Initialise(this->m_device);
        Zirodadu::InitialiseGDPRZirodadu(manager.get());
    }

    // Ends the manager before the process state it depends on, restarts, and prepares the device
    // again. The save survives unless the test wipes it. The recorded events and updates are
    // cleared, so later expectations see the new process alone; popups keeps its open and closed
    // entries.
    void Restart()
    {
        manager.reset();
        feed.reset();
        VTCore::PopUpServices::Install(nullptr);
        this->RestartProcess();
        canTrackEvents.clear();
        delayedEvents.clear();
        sent.clear();
        adsStarted = 0;
        PrepareDevice();
    }

    void CompleteSplash() { VTCore::Events::CoreEvents::SendOnSplashScreenCompleted(true); }

    // The settings manager accepts a document carrying the consent section; the consent
    // manager hears it as it does in the game.
    void DeliverSettings()
    {
        // Created on first use, since some tests need the span before any remote settings have
        // arrived.
        if (!feed) feed = std::make_unique<testsupport::SettingsFeed>();
        VTGameSettings::GameSettings document;
        document.gdpr = remote;
        feed->Deliver(document);
    }

    // Reads false both for a refusal and for a missing answer; HasAnsweredGDPR tells the two
    // apart. The form's answer lies under "1.0", the device's own under DEVICE_CONSENT.
    bool StoredConsent() const { return this->m_save->GetBool("agreed_", "1.0", false); }
    int StoredConsentInt() const { return this->m_save->GetInt("agreed_", "1.0", -1); }

    // Builds a script for a form that is available and loads. Each answer names the purpose
    // string, an optional form error and the consent status that goes with it. An empty list suits
    // a status for which no form is shown.
    static ConsentSdk::Script Answers(std::vector<ConsentSdk::Answer> answers,
                                      ConsentStatus status = ConsentStatus::Required)
    {
        ConsentSdk::Script script;
        script.status = status;
        script.answers.assign(answers.begin(), answers.end());
        return script;
    }

    std::unique_ptr<testsupport::SettingsFeed> feed;
    std::unique_ptr<GDPRManager> manager;
    VTGameSettings::GDPR remote;
    RecordingPopUpServices popups;
    std::vector<SentUpdate> sent;
    std::vector<bool> canTrackEvents, delayedEvents;
    int adsStarted = 0;
};

using ConsentTest = ConsentFixture<testsupport::EngineTest>;

TEST_F(ConsentTest, AnEUPlayerWhoAgreesIsStoredSentAndTheQueueMovesOn)
{
    // The script is in place before the manager exists, so no request can run against the default
    // one.
    ConsentSdk::SetScript(Answers({{"1111111111", std::nullopt, ConsentStatus::Obtained}}));
    CreateManager();
    CompleteSplash();
    EXPECT_EQ(adsStarted, 0) << "the consent entry runs first";
    EXPECT_TRUE(ConsentSdk::lastRequest().has_value());
    EXPECT_FALSE(ConsentSdk::lastRequest()->tagForUnderAgeOfConsent);
    // Taken before the frames in which the form is answered, so the stored time can be bracketed
    // between this value and the time after them.
    const int64_t before = VTCore::TimeUtils::GetEpochTimeMills();
    Step(8);

    EXPECT_EQ(ConsentSdk::showCount(), 1);
    EXPECT_TRUE(StoredConsent());
    EXPECT_TRUE(Zirodadu::GDPR()->HasGivenConsent());
    EXPECT_TRUE(Zirodadu::GDPR()->HasAnsweredGDPR());
    EXPECT_EQ(Zirodadu::GDPR()->GetConsentCTString(), "1111111111");
    const int64_t answeredAt = m_save->GetLong("time_agreed_", "1.0", 0);
    EXPECT_GE(answeredAt, before);
    EXPECT_LE(answeredAt, VTCore::TimeUtils::GetEpochTimeMills());
    ASSERT_FALSE(sent.empty());
    // The update carries the stored time itself, not a second reading of the clock. A later
    // reconciliation compares times, so the two have to match.
    EXPECT_EQ(sent.back(), (SentUpdate{"1111111111", true, answeredAt}))
        << "the purpose string is the consent id";
    EXPECT_EQ(popups.closed, std::vector<std::string>{"PopUpPlatformGDPR:Agree"});
    EXPECT_EQ(adsStarted, 1);
    EXPECT_FALSE(canTrackEvents.back())
        << "the answer reaches can-track at the next reconciliation or launch";

    // The agreement is in the save, and the new manager reads it on launch. That is why can-track
    // turns true here without the form being answered again.
    Restart();
    CreateManager();
    Step(3);
    EXPECT_TRUE(canTrackEvents.back());
    EXPECT_TRUE(platform::EngineAnalytics::enabled());
    EXPECT_FALSE(platform::EngineAnalytics::limitUserTracking());
}

TEST_F(ConsentTest, AnEUPlayerWhoRefusesCannotBeTracked)
{
    ConsentSdk::SetScript(Answers({{"0000000000", std::nullopt, ConsentStatus::Obtained}}));
    CreateManager();
    CompleteSplash();
    Step(8);
    EXPECT_FALSE(StoredConsent());
    // A refusal counts as an answer: the stored flag is false as it was before, but the player is
    // recorded as having decided.
    EXPECT_TRUE(Zirodadu::GDPR()->HasAnsweredGDPR());
    EXPECT_EQ(sent.back().consentId, "0000000000");
    EXPECT_FALSE(sent.back().agreed);
    EXPECT_EQ(popups.closed, std::vector<std::string>{"PopUpPlatformGDPR:No Thanks"});
    EXPECT_EQ(adsStarted, 1);
    EXPECT_FALSE(canTrackEvents.back());
    // The refusal reaches the engine's analytics twice over: collection is off and user tracking
    // is limited.
    EXPECT_FALSE(platform::EngineAnalytics::enabled());
    EXPECT_TRUE(platform::EngineAnalytics::limitUserTracking());
}

// Whatever ends the flow, the consent entry has to release the popup queue, or the entries behind
// it would never start. Each case checks this by adsStarted, which must be exactly 1, so a double
// release would show as well.
TEST_F(ConsentTest, EveryFailingEndOfTheFormFlowStillLetsTheQueueMoveOn)
{
    struct Case
    {
        const char* name;
        ConsentSdk::Script script;
        int shows;
        // Whether an answer is stored at the end, even though the flow failed.
        bool answered;
    };
    ConsentSdk::Script infoError;
    infoError.updateError = FormError{1, "no network"};
    ConsentSdk::Script noForm;
    noForm.formAvailable = false;
    ConsentSdk::Script loadError;
    loadError.loadError = FormError{3, "form failed to load"};
    const std::vector<Case> cases = {
        {"consent information error", infoError, 0, false},
        {"no form available", noForm, 0, false},
        {"form load error", loadError, 0, false},
        {"consent not required", Answers({}, ConsentStatus::NotRequired), 0, false},
        {"dismissed with an error", Answers({{"", FormError{5, "internal"}, ConsentStatus::Required}}), 1,
         true},
    };
    for (const auto& c : cases)
    {
        // Resets the show count too, so c.shows applies to this case alone.
        ConsentSdk::Reset();
        ConsentSdk::SetScript(c.script);
        CreateManager();
        CompleteSplash();
        Step(8);
        EXPECT_EQ(adsStarted, 1) << c.name;
        EXPECT_EQ(ConsentSdk::showCount(), c.shows) << c.name;
        EXPECT_FALSE(StoredConsent()) << c.name;
        // A form shown while consent is required stores the not-agreed answer first.
        EXPECT_EQ(Zirodadu::GDPR()->HasAnsweredGDPR(), c.answered) << c.name;
        EXPECT_TRUE(popups.closed.empty()) << c.name;
        // The device's own consent may be sent in these cases. An update under any other id would
        // mean that a failed form had been reported as the player's answer.
        for (const auto& update : sent)
            EXPECT_EQ(update.consentId, GDPRManager::DEVICE_CONSENT) << c.name << ": no answer was sent";
        // Wiped before the restart, so the not-agreed answer of one case cannot make the next one
        // start as already answered.
        m_save->DeleteAll();
        Restart();
    }
}

TEST_F(ConsentTest, RemoteSwitchOffSkipsTheFormAndLeavesThePrivacyButtonWithoutEffect)
{
    remote.enabled = false;
    CreateManager();
    CompleteSplash();
    // Checked before any frame is stepped: with the switch off the entry releases the queue during
    // CompleteSplash itself.
    EXPECT_EQ(adsStarted, 1) << "the queue moves on at once";
    Step(5);
    // Zero updates show that the consent information is not even requested, rather than requested
    // and then ignored.
    EXPECT_EQ(ConsentSdk::updateCount(), 0);
    Zirodadu::GDPR()->OnPrivacyButtonClicked();
    Step(3);
    EXPECT_EQ(ConsentSdk::showCount(), 0);
    EXPECT_TRUE(engine::Application::openedURLs().empty());
}

TEST_F(ConsentTest, ConsentCountriesDecideWhetherConsentApplies)
{
    struct Case
    {
        const char* region;
        std::optional<std::vector<std::string>> countries; // none: the defaults
        bool eu;
    };
    // An empty region counts as a consent country, so consent is asked for when the country is
    // unknown. Case does not matter, as "fr" and "gb" show. A remote list replaces the defaults
    // instead of adding to them: with {"FR"} alone, "GB" no longer applies.
    const std::vector<Case> cases = {
        {"", std::nullopt, true},
        {"FR", std::nullopt, true},
        {"fr", std::nullopt, true},
        {"gb", std::nullopt, true},
        {"US", std::nullopt, false},
        {"GB", std::vector<std::string>{"FR"}, false},
        {"FR", std::vector<std::string>{"FR"}, true},
    };
    // One manager serves all cases, because DoesGDPRApply looks at the region and the country list
    // at the time of the call.
    CreateManager();
    for (const auto& c : cases)
    {
        DeviceProfile::Current().region = c.region;
        remote.euCountries = c.countries ? c.countries : VTGameSettings::GDPR::DefaultEuCountries();
        EXPECT_EQ(Zirodadu::GDPR()->DoesGDPRApply(), c.eu) << c.region;
    }
}

TEST_F(ConsentTest, OutsideTheConsentCountriesTrackingIsAllowedWhateverTheAnswers)
{
    DeviceProfile::Current().region = "US";
    ConsentSdk::SetScript(Answers({{"0000000000", std::nullopt, ConsentStatus::Obtained}}));
    CreateManager();
    CompleteSplash();
    Step(8);
    EXPECT_FALSE(StoredConsent());
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(canTrackEvents.empty());
    for (bool canTrack : canTrackEvents)
        EXPECT_TRUE(canTrack);
    EXPECT_EQ(adsStarted, 1);
}

TEST_F(ConsentTest, AnAllZeroAdvertisingIdMeansNoTrackingEvenAfterConsent)
{
    DeviceProfile::Current().advertisingId = "00000000-0000-0000-0000-000000000000";
    DeviceProfile::Current().trackingAllowed = true;
    // The stored consent and the platform's flag both speak for tracking, so a refusal in this
    // test can come from the advertising id alone.
    m_save->SetBool("agreed_", "1.0", true);
    CreateManager();
    const int64_t before = VTCore::TimeUtils::GetEpochTimeMills();
    Step(3);
    EXPECT_FALSE(manager->isTrackingEnabled());
    EXPECT_FALSE(canTrackEvents.back());
    // The default of -1 separates a written refusal, 0, from an entry that was never stored. The
    // time beside it shows that the device's answer is dated when it is decided.
    EXPECT_EQ(m_save->GetInt("agreed_", GDPRManager::DEVICE_CONSENT, -1), 0);
    EXPECT_GE(m_save->GetLong("time_agreed_", GDPRManager::DEVICE_CONSENT, -1), before);

    DeviceProfile::Current().advertisingId = "";
    manager->GotAdvertisingIdentifier("", true);
    EXPECT_FALSE(manager->isTrackingEnabled()) << "a missing id counts as not allowed";
    // A later identifier replaces the earlier result, so tracking can turn on again within one
    // run, and the event is raised with the new value.
    manager->GotAdvertisingIdentifier("0-0-a", false);
    EXPECT_TRUE(manager->isTrackingEnabled()) << "the platform's flag plays no part";
    EXPECT_TRUE(canTrackEvents.back());
}

TEST_F(ConsentTest, PurposeStringsAgreeWithTwoOrMoreCharactersHoldingAOne)
{
    // Both conditions count: "1" holds a one but is too short, "0000" is long enough but holds
    // none, and "01" meets both. The position of the one does not matter.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", false},  {"1", false}, {"0", false},         {"0000", false},
        {"01", true}, {"10", true}, {"1111111111", true},
    };
    for (const auto& [purposes, agreed] : cases)
        EXPECT_EQ(VTGDPR::ConsentFormManager::IsAgreed(purposes), agreed) << purposes;
}

TEST_F(ConsentTest, CanTrackEventIsFollowedByItsTwinTwoSecondsLater)
{
    std::vector<std::pair<float, bool>> raised, delayed;
    // Added beside the fixture's own handlers, because the time of each event is needed as well as
    // its value.
    VTGDPR::GDPREvents::GDPRCanTrackEvent.Add([&](bool v) { raised.emplace_back(engine::Time::time(), v); });
    VTGDPR::GDPREvents::DelayedGDPRCanTrackEvent.Add([&](bool v)
                                                     { delayed.emplace_back(engine::Time::time(), v); });
    DeviceProfile::Current().region = "US";
    CreateManager();
    ASSERT_EQ(raised.size(), 1u) << "raised at once on start";
    StepSeconds(1.0, 0.05f);
    DeviceProfile::Current().region = "FR";
    // CheckEUCountry comes first so that UpdateConsent, which raises the third event, judges by
    // the new region.
    manager->CheckEUCountry();
    manager->UpdateConsent();
    // About one second has passed, so even the twin of the first event is not yet due. The four
    // seconds that follow cover the last one.
    EXPECT_TRUE(delayed.empty());
    StepSeconds(4.0, 0.05f);

    // Start, the advertising-id answer, the re-evaluation in the EU.
    ASSERT_EQ(raised.size(), 3u);
    ASSERT_EQ(delayed.size(), raised.size());
    for (size_t i = 0; i < raised.size(); ++i)
    {
        // The twin carries the value of the moment it was raised: the first two stay true although
        // the player counts as in the EU by the time they arrive.
        EXPECT_EQ(delayed[i].second, raised[i].second);
        // The delay ends on a frame boundary, so it may run over by one frame of 0.05 s; the
        // remaining 0.001 allows for rounding.
        EXPECT_NEAR(delayed[i].first - raised[i].first, 2.0f, 0.051f);
    }
    EXPECT_FALSE(raised.back().second);
}

TEST_F(ConsentTest, PrivacyButtonOffersTheFormInTheEUAndThePolicyElsewhere)
{
    VTLocalisation::TextManager texts;
    texts.SetCurrentLanguage("en");
    Zirodadu::InitialiseLocalisationZirodadu(&texts);
    remote.privacyPolicyLink = "https://tazzaroll.example/privacy";
    ConsentSdk::SetScript(Answers({{"1111", std::nullopt, ConsentStatus::Obtained}}));
    CreateManager();
    CompleteSplash();
    Step(8);

    EXPECT_EQ(Zirodadu::GDPR()->GetPrivacyButtonText(), "Consent settings");
    Zirodadu::GDPR()->OnPrivacyButtonClicked();
    // The first showing came from the splash flow. The second follows within the click, with no
    // frame stepped for loading.
    EXPECT_EQ(ConsentSdk::showCount(), 2) << "the kept form is shown again";

    // The same manager is kept: the button's text and action follow the region at the time of the
    // call.
    DeviceProfile::Current().region = "US";
    EXPECT_EQ(Zirodadu::GDPR()->GetPrivacyButtonText(), "Privacy policy");
    Zirodadu::GDPR()->OnPrivacyButtonClicked();
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://tazzaroll.example/privacy");
}

// Builds a backend record from id, status and device time. The list is created even for no
// elements, so a record that holds none differs from one without a list.
VTServer::GDPRConsentRecord Record(std::vector<std::tuple<std::string, std::string, int64_t>> elements)
{
    VTServer::GDPRConsentRecord record;
    record.consents.emplace();
    for (const auto& [id, status, time] : elements)
    {
        VTServer::GDPRConsentRecord::Element element;
        element.consentID = id;
        element.status = status;
        element.deviceTime = time;
        record.consents->push_back(element);
    }
    return record;
}

TEST_F(ConsentTest, AnAdministrativeRevocationClearsTheStoredAnswerAndSendsNothingForIt)
{
    platform::SharedPreferences::SetString("IABTCF_PurposeConsents", "1111");
    m_save->SetBool("agreed_", "1.0", true);
    m_save->SetLong("time_agreed_", "1.0", 5000);
    CreateManager();
    Step(3);
    // Reconciliation waits for the remote settings, so they arrive first. What their arrival
    // itself sends and raises is then cleared, leaving the effect of the record.
    DeliverSettings();
    sent.clear();
    canTrackEvents.clear();

    const auto record =
        Record({{"1.0", "admin_revoked", 1000}, {"device_constent", "consented", 999999999999999}});
    Zirodadu::GDPR()->SetConsentRecord(&record);
    // A revocation wins although the local answer is newer, 5000 against 1000; the usual
    // comparison of times does not protect it.
    EXPECT_FALSE(StoredConsent());
    // The default of -1 shows that 0 was written. With the time at 0 the cleared answer is not
    // newer than the record, so it is not sent back.
    EXPECT_EQ(m_save->GetLong("time_agreed_", "1.0", -1), 0);
    EXPECT_TRUE(sent.empty()) << "neither answer differs from an older remote one";
    EXPECT_EQ(canTrackEvents, std::vector<bool>{false}) << "re-evaluated";
}

TEST_F(ConsentTest, ALocalAnswerNewerThanTheRecordIsSentAgainUnderThePurposeString)
{
    platform::SharedPreferences::SetString("IABTCF_PurposeConsents", "1111");
    m_save->SetBool("agreed_", "1.0", true);
    m_save->SetLong("time_agreed_", "1.0", 5000);
    CreateManager();
    Step(3);
    const int64_t deviceTime = m_save->GetLong("time_agreed_", GDPRManager::DEVICE_CONSENT, 0);

    const auto older = Record({{"1.0", "refused", 4000}});
    Zirodadu::GDPR()->SetConsentRecord(&older);
    EXPECT_TRUE(sent.empty()) << "nothing before the remote settings have arrived";

    DeliverSettings();
    // The local agreement of 5000 differs from the refusal of 4000 and is newer, so it is sent,
    // under the purpose string instead of "1.0". The record has no device element, so the device's
    // answer goes out too. The order of the updates is part of the expectation.
    EXPECT_EQ(sent, (std::vector<SentUpdate>{{"device_constent", true, deviceTime},
                                             {"1111", true, 5000},
                                             {"device_constent", true, deviceTime}}));
    EXPECT_TRUE(canTrackEvents.back()) << "the reconciliation re-reads the stored consent";

    sent.clear();
    // Each element fails one half of the rule that an update is sent when the remote answer both
    // differs and is older. The refusal differs but is newer, 6000 against 5000; the device
    // element is older but says the same.
    const auto newer = Record({{"1.0", "refused", 6000}, {"device_constent", "consented", 1}});
    Zirodadu::GDPR()->SetConsentRecord(&newer);
    EXPECT_TRUE(sent.empty()) << "a newer answer on the backend changes nothing and is not overwritten";
    // Unlike an administrative revocation, a newer refusal on the backend is not taken over into
    // the save.
    EXPECT_TRUE(StoredConsent());

    Zirodadu::GDPR()->SetConsentRecord(nullptr);
    EXPECT_EQ(sent.size(), 2u) << "without a record both answers are sent";
}

// The consent request reaches the stand-in backend as the backend client will send it: the
// signed envelope with PUT "gdpr/consent" and its single-element consent list.
class ConsentBackendTest : public ConsentFixture<backendtest::BackendTest>
{
protected:
    // Plays the part of the backend client: it turns an update into a signed envelope and sends it
    // through the real HTTP request class. The reference to the fixture gives it the player's
    // identity at the time of sending.
    class EnvelopeSender : public VTGDPR::IGDPRServer
    {
    public:
        explicit EnvelopeSender(ConsentBackendTest& test) : m_test(test) {}
        void UpdateGDPRAgreed(const std::string& consentId, bool agreed, int64_t time) override
        {
            const VTGDPR::GDPRConsentUpdate update{consentId, agreed, time};
            const std::string uri = m_test.backend.Uri(VTGDPR::GDPRConsentUpdate::Uri());
            const VTCore::Variant envelope = testsupport::BackendEnvelope::Build(
                m_test.identity, uri, VTCore::Variant(update.Arguments()), time);
            auto request = std::make_unique<VTServer::HTTP::Request>(
                VTGDPR::GDPRConsentUpdate::METHOD, uri + "?auth_player_id=" + m_test.identity.playerId,
                envelope.AsTable());
            request->Send([](VTServer::HTTP::Request&) {});
            // The request is kept by the fixture because it is still under way when this method
            // returns. Moving the pointer leaves the request object where it is.
            m_test.requests.push_back(std::move(request));
        }

    private:
        ConsentBackendTest& m_test;
    };

    VTGDPR::GDPRServerFactory ServerFactory() override
    {
        return [this] { return std::make_unique<EnvelopeSender>(*this); };
    }

    // Registers a player with the backend and keeps the id and creation key that later envelopes
    // are signed with, so it has to run before the first consent update.
    void CreatePlayer()
    {
        VTCore::Variant envelope = testsupport::BackendEnvelope::Build(identity, backend.Uri("users"),
                                                                       VTCore::Variant::MakeTable(), 1);
        VTServer::HTTP::Request request("POST", backend.Uri("users"), envelope.AsTable());
        const auto outcome = Exchange(request);
        const VTCore::Variant outer = VTCore::JsonSerializer::JsonDecode(outcome.text);
        // The envelope holds its inner response as JSON text, not as a nested object, so it is
        // decoded a second time.
        const VTCore::Variant inner = VTCore::JsonSerializer::JsonDecode(outer["response"].AsString());
        identity.playerId = std::string(inner["resources"]["object_id"].AsString());
        identity.creationKey = std::string(inner["resources"]["creation_key"].AsString());
    }

    testsupport::BackendIdentity identity;
    std::vector<std::unique_ptr<VTServer::HTTP::Request>> requests;
};

TEST_F(ConsentBackendTest, TheAnswerTravelsAsASignedPutOfOneConsentElement)
{
    CreatePlayer();
    ASSERT_FALSE(identity.playerId.empty());
    // Scripted before the manager exists, and for every such call, so the result does not depend
    // on how many consent requests are made.
    backend.Script("PUT", "gdpr/consent",
                   testsupport::StandInBackend::Answer::Envelope(200, VTCore::Variant::MakeTable()),
                   testsupport::StandInBackend::ALWAYS);
    // A leading zero followed by ones still counts as agreement, hence the "consented" status
    // expected below.
    ConsentSdk::SetScript(Answers({{"0111111111", std::nullopt, ConsentStatus::Obtained}}));
    CreateManager();
    CompleteSplash();
    Step(8);
    // The call that created the player is the first, so the consent request is there once two have
    // been counted.
    ASSERT_TRUE(StepUntil([&] { return backend.callCount() >= 2; }));

    const auto calls = backend.calls();
    const auto& call = calls.back();
    EXPECT_EQ(call.http.method, "PUT");
    EXPECT_EQ(call.endpoint, "gdpr/consent");
    EXPECT_EQ(call.verdict, testsupport::StandInBackend::Verdict::Accepted) << call.problem;
    EXPECT_TRUE(call.isSigned);
    const VTCore::Variant& list = call.args()["consent_list"];
    ASSERT_TRUE(list.IsList());
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list[0]["consent_id"].AsString(), "0111111111");
    EXPECT_EQ(list[0]["status"].AsString(), "consented");
    // Compared with the saved time, as the backend has to hold the same moment that later
    // reconciliations use.
    EXPECT_EQ(list[0]["device_time"].AsLong(), m_save->GetLong("time_agreed_", "1.0", 0));
}

} // namespace
