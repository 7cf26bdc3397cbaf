#pragma once

#include <string>

namespace VTCore
{

// The "player_popup" analytics event that a popup keeps open while it is shown.
class IPlayerPopupSchema
{
public:
    virtual ~IPlayerPopupSchema() = default;
    // "app_action_type"
    virtual void SetPopupType(const std::string& popupType) = 0;
    // "app_action_context": how the popup was closed ("Close", "accept", "reject" ...).
    virtual void SetCloseType(const std::string& closeType) = 0;
    virtual bool HasSetCloseType() const = 0;
    // "app_action_value"
    virtual void SetActionValue(int value) = 0;
};

// The keyed "player_popup" events, installed by the analytics side. Every new engine starts
// without one.
class PopUpAnalytics
{
public:
    virtual ~PopUpAnalytics() = default;

    // Opens a "player_popup" event of that popup type under a new key; -1 when refused.
    virtual int AddEventWithKey(const std::string& popupType) = 0;
    // The open event under the key; null when none.
    virtual IPlayerPopupSchema* GetOrJoinEventWithKey(int key) = 0;
    virtual void CloseEventWithKey(int key) = 0;

    // Null when none is installed.
    static PopUpAnalytics* Current();
    // Not owned; null removes it.
    static void Install(PopUpAnalytics* analytics);
};

// What popups ask of the audio and analytics services beyond what the facade's access objects
// offer: the close sound and the keyed "player_popup" event. Popups still reach them only while
// the facade has the service's access object. The default plays no sound and forwards the events
// to the installed PopUpAnalytics (none without one); the audio service installs the real one.
// Every new engine starts with the default.
class PopUpServices
{
public:
    virtual ~PopUpServices() = default;

    // The catalogue's ButtonNegative on channel 2: no delay, forced, not looping, pitch 1.
    virtual void PlayCloseSound() {}
    // Opens a "player_popup" event of that popup type under a new key; -1 when refused.
    virtual int AddEventWithKey(const std::string& popupType);
    // The open event under the key; null when none.
    virtual IPlayerPopupSchema* GetOrJoinEventWithKey(int key);
    virtual void CloseEventWithKey(int key);

    static PopUpServices& Current();
    // Not owned; null restores the default.
    static void Install(PopUpServices* services);
};

} // namespace VTCore
