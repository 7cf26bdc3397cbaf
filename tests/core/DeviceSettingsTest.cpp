#include "core/device/AndroidDeviceSettings.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/device/NativeReviewRequest.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/scene/GameObject.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/device/DeviceProfile.h"
#include "platform/plugins/CorePlugins.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::DeviceProfile;
using platform::NativeBridge;
using VTCore::AndroidDeviceSettings;
using VTCore::DeviceSettings;
using VTCore::DeviceSettingsManager;
using VTCore::Zirodadu;

namespace
{

class DeviceSettingsTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        platform::RegisterCorePlugins();
        NativeBridge::ClearCalls();
        m_manager = engine::GameObject::Create(DeviceSettingsManager::OBJECT_NAME)
                        ->AddComponent<DeviceSettingsManager>();
    }

    static int CallsOf(const std::string& method)
    {
        int count = 0;
        for (const auto& call : NativeBridge::Calls())
            if (call.method == method) ++count;
        return count;
    }

    DeviceSettingsManager* m_manager = nullptr;
};

TEST_F(DeviceSettingsTest, PluginLanguageCodesBecomeLanguageIds)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pt-BR", "pt_BR"},
        {"de", "de"},
        {"zh-Hant-TW", "zh_Hant"},
        {"zh-CN", "zh_Hans"},
        {"en-GB-oxendict", "en_GB"},
        {"cmn-zh", "zh_Hans"},
        {"-GB", "_GB"},
        {"", ""},
    };
    Zirodadu::InitialiseCoreZirodadu(nullptr, nullptr, nullptr, m_manager, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
    for (const auto& [plugin, expected] : cases)
    {
        DeviceProfile::Current().languageCode = plugin;
        EXPECT_EQ(m_manager->Settings().GetLanguageCode(), expected) << plugin;
        EXPECT_EQ(Zirodadu::Core()->DeviceGetLanguageCode(), expected) << plugin;
    }
}

TEST_F(DeviceSettingsTest, CoreAccessAsksTheRegionEveryTimeAndAnswersNoneOnceTheManagerIsGone)
{
    Zirodadu::InitialiseCoreZirodadu(nullptr, nullptr, nullptr, m_manager, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
    DeviceProfile::Current().region = "DE";
    EXPECT_EQ(Zirodadu::Core()->DeviceGetRegion(), "DE");
    DeviceProfile::Current().region = "US";
    EXPECT_EQ(Zirodadu::Core()->DeviceGetRegion(), "US");
    EXPECT_FALSE(Zirodadu::Core()->IsIDFAHardPopUpAvailable());

    engine::Destroy(m_manager->gameObject());
    Step();
    EXPECT_EQ(Zirodadu::Core()->DeviceGetRegion(), std::nullopt);
    EXPECT_EQ(Zirodadu::Core()->DeviceGetLanguageCode(), std::nullopt);
}

TEST_F(DeviceSettingsTest, WaitingCallersShareOneAnswerAndLaterCallersAreAnsweredAtOnce)
{
    DeviceProfile::Current().advertisingId = "cafe-0001";
    DeviceProfile::Current().trackingAllowed = false;
    std::vector<std::string> answers;
    auto caller = [&](const char* who)
    {
        return [&answers, who](const std::string& id, bool tracking)
        { answers.push_back(std::string(who) + ":" + id + ":" + (tracking ? "1" : "0")); };
    };

    EXPECT_FALSE(m_manager->Settings().RunAdvertisingIdPlugin(caller("a")));
    EXPECT_FALSE(m_manager->Settings().RunAdvertisingIdPlugin(caller("b")));
    EXPECT_TRUE(answers.empty());
    Step(); // the plug-in runs on the UI thread and answers by message
    EXPECT_TRUE(answers.empty()) << "the message arrives a frame later";
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"a:cafe-0001:0", "b:cafe-0001:0"}));
    EXPECT_EQ(CallsOf(AndroidDeviceSettings::ADVERTISING_ID_METHOD), 2)
        << "each waiting call asks the plug-in";

    Step(3);
    EXPECT_EQ(answers.size(), 2u) << "answered once";
    EXPECT_TRUE(m_manager->Settings().RunAdvertisingIdPlugin(caller("c")));
    EXPECT_EQ(answers.back(), "c:cafe-0001:0");
    Step(2);
    EXPECT_EQ(CallsOf(AndroidDeviceSettings::ADVERTISING_ID_METHOD), 2) << "a known id is not asked again";
}

TEST_F(DeviceSettingsTest, AdvertisingIdMessagesAreParsedOrRejected)
{
    struct Case
    {
        const char* payload;
        bool accepted;
        const char* id;
        bool tracking;
    };
    const std::vector<Case> cases = {
        {"abc~TRUE", true, "abc", true},
        {"abc~tRuE", true, "abc", true},
        {"abc~false~extra", true, "abc", false},
        {"a-b~False", true, "a-b", false},
        {"abc", false, "", false},
        {"abc~yes", false, "", false},
        {"abc~", false, "", false},
        {"abc~ true", false, "", false},
    };
    for (const auto& c : cases)
    {
        const auto parsed = DeviceSettingsManager::ParseAdvertisingIdMessage(c.payload);
        ASSERT_EQ(parsed.has_value(), c.accepted) << c.payload;
        if (!parsed) continue;
        EXPECT_EQ(parsed->first, c.id) << c.payload;
        EXPECT_EQ(parsed->second, c.tracking) << c.payload;
    }

    DeviceProfile::Current().answerAdvertisingId = false;
    int answered = 0;
    m_manager->Settings().RunAdvertisingIdPlugin([&](const std::string&, bool) { ++answered; });
    NativeBridge::SendMessage(DeviceSettingsManager::OBJECT_NAME,
                              DeviceSettingsManager::MSG_ADVERTISING_ID_RECEIVED, "noflag");
    Step();
    EXPECT_EQ(answered, 0) << "a rejected answer leaves the caller waiting";
    EXPECT_EQ(m_manager->Settings().advertisingId(), "");
    NativeBridge::SendMessage(DeviceSettingsManager::OBJECT_NAME,
                              DeviceSettingsManager::MSG_ADVERTISING_ID_RECEIVED, "id9~True");
    Step();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(m_manager->Settings().advertisingId(), "id9");
    EXPECT_TRUE(m_manager->Settings().isTrackingAllowed());
}

TEST_F(DeviceSettingsTest, EmptyAdvertisingIdIsAskedForAgain)
{
    DeviceProfile::Current().advertisingId = "";
    int answered = 0;
    EXPECT_FALSE(m_manager->Settings().RunAdvertisingIdPlugin([&](const std::string&, bool) { ++answered; }));
    Step(2);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(m_manager->Settings().RunAdvertisingIdPlugin({}));
    Step();
    EXPECT_EQ(CallsOf(AndroidDeviceSettings::ADVERTISING_ID_METHOD), 2);
}

TEST_F(DeviceSettingsTest, KeyboardsAreNamedByTheirNeutralCultureSkippingUnknownOnesAndCached)
{
    DeviceProfile::Current().keyboards = {"pt_BR", "xx_YY", "", "de", "en_GB"};
    const std::vector<DeviceSettings::InstalledKeyboard> expected = {
        {"pt-BR", "português"}, {"de", "Deutsch"}, {"en-GB", "English"}};
    EXPECT_EQ(m_manager->Settings().GetKeyboards(), expected);
    DeviceProfile::Current().keyboards = {"fr"};
    const int asked = CallsOf(AndroidDeviceSettings::GET_NUM_KEYBOARDS);
    EXPECT_EQ(m_manager->Settings().GetKeyboards(), expected);
    EXPECT_EQ(CallsOf(AndroidDeviceSettings::GET_NUM_KEYBOARDS), asked);
}

TEST_F(DeviceSettingsTest, CountryCodeArrivesFromTheRequestAndFromThePluginMessage)
{
    std::vector<std::string> codes;
    DeviceSettings::RecievedCountryCode.Add([&](const std::string& code) { codes.push_back(code); });
    DeviceProfile::Current().region = "FR";
    m_manager->Settings().RequestProductLocale("any.product");
    NativeBridge::SendMessage(DeviceSettingsManager::OBJECT_NAME,
                              DeviceSettingsManager::MSG_PRODUCT_LOCALE_FETCHED, "JP");
    Step();
    EXPECT_EQ(codes, (std::vector<std::string>{"FR", "JP"}));

    DeviceSettings base;
    base.RequestProductLocale("x");
    EXPECT_EQ(codes.back(), "GB");
}

TEST_F(DeviceSettingsTest, StoragePermissionGoesToTheLocationPlugin)
{
    DeviceProfile::Current().storagePermission = false;
    EXPECT_FALSE(m_manager->Settings().HasStoragePermission());
    DeviceProfile::Current().storagePermission = true;
    EXPECT_TRUE(m_manager->Settings().HasStoragePermission());
    m_manager->Settings().RequestStoragePermision("Title", "Body", "OK");
    const auto calls = NativeBridge::Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().className, platform::kDeviceLocationClass);
    EXPECT_EQ(calls.back().method, AndroidDeviceSettings::REQUEST_STORAGE_PERMISSION);
    EXPECT_EQ(calls.back().args,
              (platform::NativeArgs{std::string("Title"), std::string("Body"), std::string("OK")}));
}

TEST_F(DeviceSettingsTest, BaseServiceGivesFixedAnswers)
{
    DeviceSettings base;
    EXPECT_EQ(base.GetLanguageCode(), "en_GB");
    EXPECT_EQ(base.GetRegion(), "");
    EXPECT_FALSE(base.HasStoragePermission());
    EXPECT_FALSE(base.IsHardIDFAAvailable());
    EXPECT_EQ(base.GetKeyboards(), (std::vector<DeviceSettings::InstalledKeyboard>{{"en_GB", "English"}}));
    EXPECT_EQ(DeviceSettings::s_supportedLanguages.front(), std::string("en"));
    EXPECT_EQ(DeviceSettings::s_supportedLanguages.back(), std::string("sv"));
}

TEST_F(DeviceSettingsTest, SystemLanguageMapsToALanguageCode)
{
    using platform::SystemLanguage;
    const std::vector<std::pair<SystemLanguage, std::string>> cases = {
        {SystemLanguage::Portuguese, "pt_BR"},
        {SystemLanguage::ChineseTraditional, "zh_Hant"},
        {SystemLanguage::ChineseSimplified, "zh_Hans"},
        {SystemLanguage::Japanese, "ja"},
        {SystemLanguage::English, "en_GB"},
        {SystemLanguage::Chinese, "en_GB"},
        {SystemLanguage::Unknown, "en_GB"},
    };
    for (const auto& [language, code] : cases)
    {
        DeviceProfile::Current().systemLanguage = language;
        EXPECT_EQ(DeviceSettings::GetLanguageCodeFromSystemLanguage(), code);
    }
}

class ReviewHost : public engine::Behaviour
{
    ENGINE_COMPONENT(ReviewHost, "Tests.ReviewHost")
public:
    bool done = false;
    engine::Routine Run()
    {
        co_yield VTCore::NativeReviewRequest::RequestReview();
        done = true;
    }
};

TEST_F(DeviceSettingsTest, NativeReviewRequestEndsAfterOneFrame)
{
    auto* host = engine::GameObject::Create("host")->AddComponent<ReviewHost>();
    host->StartCoroutine(host->Run());
    EXPECT_FALSE(host->done);
    Step(2);
    EXPECT_TRUE(host->done);
}

} // namespace
