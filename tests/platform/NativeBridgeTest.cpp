/*
 * Checks the bridge between engine code and native plugins in both directions. Outward, CallStatic
 * and Call address a plugin by class and method, and the device plugins answer from the mutable
 * DeviceProfile::Current(). Inward, SendMessage names a game object and a message, and the text
 * reaches that object's handlers during a later Step. The fixture registers the core plugins
 * first, so a test body can set the profile and call straight away.
 */
#include "platform/bridge/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MessageReceiver.h"
#include "platform/device/DeviceProfile.h"
#include "platform/plugins/CorePlugins.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace
{
class Receiver : public engine::Behaviour, public engine::MessageReceiver
{
public:
    std::vector<std::string> received;
    void Awake() override
    {
        // The prefixes id: and cc: record which message a payload came by, so one vector is enough
        // to check routing as well as content.
        RegisterMessage("_OnAdvertisingIDReceived",
                        [this](const std::string& p) { received.push_back("id:" + p); });
        RegisterMessage("_OnProductLocaleFetched",
                        [this](const std::string& p) { received.push_back("cc:" + p); });
    }
};

class NativeBridgeTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterCorePlugins();
        NativeBridge::ClearCalls();
    }
};
} // namespace

TEST_F(NativeBridgeTest, PluginMessagesReachTheNamedObjectsComponentsOnTheMainThread)
{
    auto* receiver = engine::GameObject::Create("DeviceSettingsManager")->AddComponent<Receiver>();
    // Same component and handlers under another name: if delivery went by message name alone, this
    // one would hear DE too.
    auto* other = engine::GameObject::Create("Other")->AddComponent<Receiver>();
    std::thread native(
        [] { NativeBridge::SendMessage("DeviceSettingsManager", "_OnProductLocaleFetched", "DE"); });
    // After the join the message has been sent, so an empty vector shows that it is queued rather
    // than merely late.
    native.join();
    EXPECT_TRUE(receiver->received.empty()) << "delivery waits for the main thread";
    Step();
    EXPECT_EQ(receiver->received, std::vector<std::string>{"cc:DE"});
    EXPECT_TRUE(other->received.empty());

    testsupport::LogCapture log;
    NativeBridge::SendMessage("Nobody", "_OnProductLocaleFetched", "FR");
    // This is a different miss from the one above: the object exists but has no handler. Both end
    // as warnings, and the capture must live through the Step that tries the delivery.
    NativeBridge::SendMessage("DeviceSettingsManager", "_Unknown", "x");
    Step();
    EXPECT_TRUE(log.Contains("'Nobody' not found", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("_Unknown has no receiver", engine::LogLevel::Warning));
}

TEST_F(NativeBridgeTest, DevicePluginsAnswerFromTheProfile)
{
    DeviceProfile& device = DeviceProfile::Current();
    device.languageCode = "pt-BR";
    device.region = "BR";
    device.keyboards = {"pt_BR", "en_GB"};
    EXPECT_EQ(
        NativeBridge::As<std::string>(NativeBridge::CallStatic(kDeviceLocationClass, "GetLanguageCode")),
        "pt-BR");
    EXPECT_EQ(NativeBridge::As<std::string>(
                  NativeBridge::CallStatic(kDeviceLocationClass, "GetCountryBasedOnSimCardOrNetwork")),
              "BR");
    EXPECT_EQ(NativeBridge::As<int32_t>(NativeBridge::CallStatic(kDeviceLocationClass, "GetNumKeyboards")),
              2);
    // Keyboard indexes start at zero: index 1 of the two entries gives en_GB as the profile spells
    // it, and index 5 below is out of range and throws.
    EXPECT_EQ(NativeBridge::As<std::string>(
                  NativeBridge::CallStatic(kDeviceLocationClass, "GetKeyboardLanguage", {int32_t{1}})),
              "en_GB");
    EXPECT_THROW(NativeBridge::CallStatic(kDeviceLocationClass, "GetKeyboardLanguage", {int32_t{5}}),
                 NativeCallError);
    EXPECT_THROW(NativeBridge::CallStatic("com.missing.Plugin", "Start"), NativeCallError);
    EXPECT_THROW(NativeBridge::CallStatic(kBroadcastClass, "Stop"), NativeCallError);

    auto* receiver = engine::GameObject::Create("DeviceSettingsManager")->AddComponent<Receiver>();
    auto client =
        NativeBridge::As<NativeObjectPtr>(NativeBridge::CallStatic(kAdvertisingIdClass, "getInstance"));
    ASSERT_TRUE(client);
    // The answer is not a return value. It comes as a message to DeviceSettingsManager, so a
    // receiver must exist under that name and a Step must run.
    NativeBridge::Call(client, "methodName", {NativeBridge::CurrentActivity()});
    Step();
    EXPECT_EQ(receiver->received, std::vector<std::string>{"id:" + device.advertisingId + "~true"});
    const auto calls = NativeBridge::Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().method, "methodName");
}

TEST(DeviceProfile, DefaultsFollowTheLocale)
{
    struct Case
    {
        const char* locale;
        const char* language;
        const char* region;
        SystemLanguage system;
    };
    // de_DE.UTF-8 loses its encoding and becomes de-DE with region DE. A null locale, C.UTF-8 and
    // the unknown xx_YY fall back to en-GB as a whole, so YY is not kept as a region.
    const Case cases[] = {
        {"de_DE.UTF-8", "de-DE", "DE", SystemLanguage::German},
        {"pt_BR", "pt-BR", "BR", SystemLanguage::Portuguese},
        {"C.UTF-8", "en-GB", "GB", SystemLanguage::English},
        {nullptr, "en-GB", "GB", SystemLanguage::English},
        {"xx_YY", "en-GB", "GB", SystemLanguage::English},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.locale ? c.locale : "(none)");
        const DeviceProfile p = DeviceProfile::FromLocale(c.locale);
        EXPECT_EQ(p.languageCode, c.language);
        EXPECT_EQ(p.region, c.region);
        EXPECT_EQ(p.systemLanguage, c.system);
    }
    ASSERT_TRUE(CultureInfo::Find("pt-BR"));
    EXPECT_EQ(CultureInfo::Find("pt-BR")->parent, "pt");
    EXPECT_FALSE(CultureInfo::Find("xx-YY"));
}

TEST_F(NativeBridgeTest, PermissionRequestsAreRecordedAndAnsweredAsTheProfileSays)
{
    const std::string camera = "android.permission.CAMERA";
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(camera));
    // This prepares the answer that a request will get; the grant is checked after
    // RequestUserPermission has run.
    DeviceProfile::Current().permissionAnswers[camera] = true;
    Permission::RequestUserPermission(camera);
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(camera));
    EXPECT_EQ(Permission::Requests(), std::vector<std::string>{camera});
}
