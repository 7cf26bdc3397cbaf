#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/MessageReceiver.h"

#include <functional>
#include <memory>
#include <string>

namespace platform
{
class JavaClass;
} // namespace platform

namespace VTCore
{

// Turns the application-lifecycle messages of the native broadcast plug-in into static
// events. The plug-in addresses each message by method name to the scene object
// OBJECT_NAME; payloads are handed on unchanged. Main thread only; every new engine starts
// without subscribers.
class AppDelegateLoudspeaker : public BaseBehaviour, public engine::MessageReceiver
{
    ENGINE_COMPONENT(AppDelegateLoudspeaker, "VTCore.AppDelegateLoudspeaker")
public:
    static constexpr const char* OBJECT_NAME = "AppDelegateLoudspeaker";
    static constexpr const char* START_METHOD = "Start";

    // The plug-in's message names.
    static constexpr const char* MSG_DID_REGISTER_FOR_REMOTE_NOTIFICATIONS =
        "_BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification";
    static constexpr const char* MSG_DID_FAIL_TO_REGISTER_FOR_REMOTE_NOTIFICATIONS =
        "_BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification";
    static constexpr const char* MSG_DID_RECEIVE_REMOTE_NOTIFICATION =
        "_BroadcastUIApplicationDidReceiveRemoteNotificationNotification";
    static constexpr const char* MSG_DID_RECEIVE_LOCAL_NOTIFICATION =
        "_BroadcastUIApplicationDidReceiveLocalNotificationNotification";
    static constexpr const char* MSG_DID_OPEN_URL = "_BroadcastUIApplicationDidOpenURL";
    static constexpr const char* MSG_DID_RECEIVE_MEMORY_WARNING =
        "_BroadcastUIApplicationDidReceiveMemoryWarningNotification";
    static constexpr const char* MSG_SIGNIFICANT_TIME_CHANGE =
        "_BroadcastUIApplicationSignificantTimeChangeNotification";
    static constexpr const char* MSG_WILL_CHANGE_STATUS_BAR_FRAME =
        "_BroadcastUIApplicationWillChangeStatusBarFrameNotification";
    static constexpr const char* MSG_WILL_CHANGE_STATUS_BAR_ORIENTATION =
        "_BroadcastUIApplicationWillChangeStatusBarOrientationNotification";
    static constexpr const char* MSG_DID_FINISH_LAUNCHING =
        "_BroadcastUIApplicationDidFinishLaunchingNotification";
    static constexpr const char* MSG_DID_BECOME_ACTIVE = "_BroadcastUIApplicationDidBecomeActiveNotification";
    static constexpr const char* MSG_WILL_RESIGN_ACTIVE =
        "_BroadcastUIApplicationWillResignActiveNotification";
    static constexpr const char* MSG_WILL_TERMINATE = "_BroadcastUIApplicationWillTerminateNotification";

    using RegisteredForRemoteNotificationsDelegate = std::function<void(const std::string& token)>;
    using FailedToRegisterForRemoteNotificationsDelegate = std::function<void()>;
    using ReceivedRemoteNotificationDelegate = std::function<void(const std::string& payload)>;
    using ReceivedLocalNotificationDelegate = std::function<void()>;
    using OpenedURLDelegate = std::function<void(const std::string& url)>;
    using ReceivedMemoryWarningDelegate = std::function<void()>;
    using SignificantTimeChangeDelegate = std::function<void()>;
    using WillChangeStatusBarFrameDelegate = std::function<void()>;
    using WillChangeStatusBarOrientationDelegate = std::function<void()>;
    using ApplicationDidFinishLaunchingDelegate = std::function<void()>;
    using ApplicationDidBecomeActiveDelegate = std::function<void()>;
    using ApplicationWillResignActiveDelegate = std::function<void()>;
    using ApplicationWillTerminateDelegate = std::function<void()>;
    using ApplicationReadyToRecieveMessagesDelegate = std::function<void()>;

    static engine::Event<const std::string&> RegisteredForRemoteNotifications;
    static engine::Event<> FailedToRegisterForRemoteNotifications;
    static engine::Event<const std::string&> ReceivedRemoteNotification;
    static engine::Event<> ReceivedLocalNotification;
    static engine::Event<const std::string&> OpenURL;
    static engine::Event<> ReceivedMemoryWarning;
    static engine::Event<> SignificantTimeChange;
    static engine::Event<> WillChangeStatusBarFrame;
    static engine::Event<> WillChangeStatusBarOrientation;
    static engine::Event<> ApplicationDidFinishLaunching;
    static engine::Event<> ApplicationDidBecomeActive;
    static engine::Event<> ApplicationWillResignActive;
    static engine::Event<> ApplicationWillTerminate;
    static engine::Event<> ApplicationReadyToRecieveMessages;

    AppDelegateLoudspeaker();
    AppDelegateLoudspeaker(const AppDelegateLoudspeaker& other);

    // Raises the ready event, then asks the plug-in to start its broadcasts. May be called
    // again; each call does both again. A missing plug-in fails inside the bridge and is
    // logged; nothing waits for an answer.
    void SetReadyForMessages();
    void SendReadyToRecieveMessagesEvent();

    // The plug-in class handle, made on first use and kept.
    static const platform::JavaClass& AndroidCls();

    // Receivers of the plug-in's messages (registered under the MSG_ names).
    void BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification(const std::string& token);
    void BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification();
    void BroadcastUIApplicationDidReceiveRemoteNotificationNotification(const std::string& payload);
    void BroadcastUIApplicationDidReceiveLocalNotificationNotification();
    void BroadcastUIApplicationDidOpenURL(const std::string& url);
    void BroadcastUIApplicationDidReceiveMemoryWarningNotification();
    void BroadcastUIApplicationSignificantTimeChangeNotification();
    void BroadcastUIApplicationWillChangeStatusBarFrameNotification();
    void BroadcastUIApplicationWillChangeStatusBarOrientationNotification();
    void BroadcastUIApplicationDidFinishLaunchingNotification();
    void BroadcastUIApplicationDidBecomeActiveNotification();
    void BroadcastUIApplicationWillResignActiveNotification();
    void BroadcastUIApplicationWillTerminateNotification();

    // Drops every subscription.
    static void Reset();

private:
    void RegisterMessages();

    static std::unique_ptr<platform::JavaClass> s_androidCls;
};

} // namespace VTCore
