/*
 * Relays messages from the native side to the rest of the program as static events. Each instance
 * registers one handler per message, and each handler calls a Broadcast method that raises the
 * matching event. Since the events are static, subscribers need no instance, and all instances
 * raise the same ones. SetReadyForMessages announces readiness and then calls the start method of
 * the Java class. An engine reset clears the subscribers of every event.
 */
#include "core/device/AppDelegateLoudspeaker.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/bridge/JavaClass.h"
#include "platform/plugins/CorePlugins.h"

namespace VTCore
{

// Events with a string parameter carry the message text; the others only signal that something
// happened.
engine::Event<const std::string&> AppDelegateLoudspeaker::RegisteredForRemoteNotifications;
engine::Event<> AppDelegateLoudspeaker::FailedToRegisterForRemoteNotifications;
engine::Event<const std::string&> AppDelegateLoudspeaker::ReceivedRemoteNotification;
engine::Event<> AppDelegateLoudspeaker::ReceivedLocalNotification;
engine::Event<const std::string&> AppDelegateLoudspeaker::OpenURL;
engine::Event<> AppDelegateLoudspeaker::ReceivedMemoryWarning;
engine::Event<> AppDelegateLoudspeaker::SignificantTimeChange;
engine::Event<> AppDelegateLoudspeaker::WillChangeStatusBarFrame;
engine::Event<> AppDelegateLoudspeaker::WillChangeStatusBarOrientation;
engine::Event<> AppDelegateLoudspeaker::ApplicationDidFinishLaunching;
engine::Event<> AppDelegateLoudspeaker::ApplicationDidBecomeActive;
engine::Event<> AppDelegateLoudspeaker::ApplicationWillResignActive;
engine::Event<> AppDelegateLoudspeaker::ApplicationWillTerminate;
engine::Event<> AppDelegateLoudspeaker::ApplicationReadyToRecieveMessages;

// Filled by AndroidCls on first use and shared by all instances. Reset clears the events but
// leaves this wrapper in place.
std::unique_ptr<platform::JavaClass> AppDelegateLoudspeaker::s_androidCls;

namespace
{
// The comma expression runs the hook registration during static initialisation and then yields
// true, so it happens once however many instances are made. It stands below the events so that
// they are constructed first.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&AppDelegateLoudspeaker::Reset), true);
} // namespace

// Casting the flag to void counts as a use and has no other effect.
AppDelegateLoudspeaker::AppDelegateLoudspeaker()
{
    (void)s_resetRegistered;
    RegisterMessages();
}

// A copy answers the messages itself, not through the original's handlers.
AppDelegateLoudspeaker::AppDelegateLoudspeaker(const AppDelegateLoudspeaker& other)
    : BaseBehaviour(other), engine::MessageReceiver()
{
    RegisterMessages();
}

// Every handler captures this, so it is valid only for the object that registered it. That is why
// a copy starts with a fresh MessageReceiver and registers again: copied handlers would call into
// the original, even after its destruction.
void AppDelegateLoudspeaker::RegisterMessages()
{
    // The text is passed on for three messages: the registration token, the remote notification
    // and the opened URL. The remaining handlers leave their parameter unnamed and drop it.
    RegisterMessage(MSG_DID_REGISTER_FOR_REMOTE_NOTIFICATIONS, [this](const std::string& p)
                    { BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification(p); });
    RegisterMessage(MSG_DID_FAIL_TO_REGISTER_FOR_REMOTE_NOTIFICATIONS, [this](const std::string&)
                    { BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification(); });
    RegisterMessage(MSG_DID_RECEIVE_REMOTE_NOTIFICATION, [this](const std::string& p)
                    { BroadcastUIApplicationDidReceiveRemoteNotificationNotification(p); });
    RegisterMessage(MSG_DID_RECEIVE_LOCAL_NOTIFICATION, [this](const std::string&)
                    { BroadcastUIApplicationDidReceiveLocalNotificationNotification(); });
    RegisterMessage(MSG_DID_OPEN_URL, [this](const std::string& p) { BroadcastUIApplicationDidOpenURL(p); });
    RegisterMessage(MSG_DID_RECEIVE_MEMORY_WARNING, [this](const std::string&)
                    { BroadcastUIApplicationDidReceiveMemoryWarningNotification(); });
    RegisterMessage(MSG_SIGNIFICANT_TIME_CHANGE, [this](const std::string&)
                    { BroadcastUIApplicationSignificantTimeChangeNotification(); });
    RegisterMessage(MSG_WILL_CHANGE_STATUS_BAR_FRAME, [this](const std::string&)
                    { BroadcastUIApplicationWillChangeStatusBarFrameNotification(); });
    RegisterMessage(MSG_WILL_CHANGE_STATUS_BAR_ORIENTATION, [this](const std::string&)
                    { BroadcastUIApplicationWillChangeStatusBarOrientationNotification(); });
    RegisterMessage(MSG_DID_FINISH_LAUNCHING,
                    [this](const std::string&) { BroadcastUIApplicationDidFinishLaunchingNotification(); });
    RegisterMessage(MSG_DID_BECOME_ACTIVE,
                    [this](const std::string&) { BroadcastUIApplicationDidBecomeActiveNotification(); });
    RegisterMessage(MSG_WILL_RESIGN_ACTIVE,
                    [this](const std::string&) { BroadcastUIApplicationWillResignActiveNotification(); });
    RegisterMessage(MSG_WILL_TERMINATE,
                    [this](const std::string&) { BroadcastUIApplicationWillTerminateNotification(); });
}

// If creating the wrapper throws, the pointer stays null and the next call tries again.
const platform::JavaClass& AppDelegateLoudspeaker::AndroidCls()
{
    if (!s_androidCls) s_androidCls = std::make_unique<platform::JavaClass>(platform::kBroadcastClass);
    return *s_androidCls;
}

// The order matters: subscribers of the ready event run first and can attach their own handlers
// before the Java side is told to start.
void AppDelegateLoudspeaker::SetReadyForMessages()
{
    SendReadyToRecieveMessagesEvent();
    // AndroidCls is called inside the try, so a NativeCallError while creating the wrapper is
    // caught as well. Such a failure is just logged: the ready event has already been raised and
    // is not taken back, and the caller gets no sign of it. Exceptions of unrelated types pass
    // through.
    try
    {
        AndroidCls().CallStatic(START_METHOD);
    }
    catch (const platform::NativeCallError& error)
    {
        engine::Log::Warning("AppDelegateLoudspeaker: ", error.what());
    }
}

// Raises the event alone, without starting the Java class.
void AppDelegateLoudspeaker::SendReadyToRecieveMessagesEvent()
{
    ApplicationReadyToRecieveMessages.Raise();
}

// The token reaches subscribers exactly as the message carried it, with no check for an empty
// text.
void AppDelegateLoudspeaker::BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification(
    const std::string& token)
{
    RegisteredForRemoteNotifications.Raise(token);
}
// Subscribers learn that registration failed but not why, because the handler has dropped the
// message text.
void AppDelegateLoudspeaker::BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification()
{
    FailedToRegisterForRemoteNotifications.Raise();
}
// The payload is not parsed here; each subscriber has to interpret the raw text.
void AppDelegateLoudspeaker::BroadcastUIApplicationDidReceiveRemoteNotificationNotification(
    const std::string& payload)
{
    ReceivedRemoteNotification.Raise(payload);
}
void AppDelegateLoudspeaker::BroadcastUIApplicationDidReceiveLocalNotificationNotification()
{
    ReceivedLocalNotification.Raise();
}
// The URL is handed over unchecked and undecoded, so validating it is up to the subscribers.
void AppDelegateLoudspeaker::BroadcastUIApplicationDidOpenURL(const std::string& url)
{
    OpenURL.Raise(url);
}
// Nothing is released here; freeing memory is left to whoever subscribes.
void AppDelegateLoudspeaker::BroadcastUIApplicationDidReceiveMemoryWarningNotification()
{
    ReceivedMemoryWarning.Raise();
}
void AppDelegateLoudspeaker::BroadcastUIApplicationSignificantTimeChangeNotification()
{
    SignificantTimeChange.Raise();
}
void AppDelegateLoudspeaker::BroadcastUIApplicationWillChangeStatusBarFrameNotification()
{
    WillChangeStatusBarFrame.Raise();
}
void AppDelegateLoudspeaker::BroadcastUIApplicationWillChangeStatusBarOrientationNotification()
{
    WillChangeStatusBarOrientation.Raise();
}
void AppDelegateLoudspeaker::BroadcastUIApplicationDidFinishLaunchingNotification()
{
    ApplicationDidFinishLaunching.Raise();
}
void AppDelegateLoudspeaker::BroadcastUIApplicationDidBecomeActiveNotification()
{
    ApplicationDidBecomeActive.Raise();
}
void AppDelegateLoudspeaker::BroadcastUIApplicationWillResignActiveNotification()
{
    ApplicationWillResignActive.Raise();
}
// Raised within the message handler, so work that must finish before the app ends belongs directly
// in a subscriber.
void AppDelegateLoudspeaker::BroadcastUIApplicationWillTerminateNotification()
{
    ApplicationWillTerminate.Raise();
}

// Runs as the engine's reset hook. It must list every static event of the class: one left out
// would keep its subscribers across a reset and could call objects that are gone. The message
// handlers of living instances are not touched, so they go on raising events for new subscribers.
void AppDelegateLoudspeaker::Reset()
{
    RegisteredForRemoteNotifications.Clear();
    FailedToRegisterForRemoteNotifications.Clear();
    ReceivedRemoteNotification.Clear();
    ReceivedLocalNotification.Clear();
    OpenURL.Clear();
    ReceivedMemoryWarning.Clear();
    SignificantTimeChange.Clear();
    WillChangeStatusBarFrame.Clear();
    WillChangeStatusBarOrientation.Clear();
    ApplicationDidFinishLaunching.Clear();
    ApplicationDidBecomeActive.Clear();
    ApplicationWillResignActive.Clear();
    ApplicationWillTerminate.Clear();
    ApplicationReadyToRecieveMessages.Clear();
}

} // namespace VTCore
