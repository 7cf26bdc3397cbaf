#pragma once

#include "core/ui/PopUpBase.h"

namespace VTServer
{

// Shown when the backend demands an app update; the queue stays stopped behind it, so it shows
// at most once per process. Its button (wired in its template) opens the app's store page.
class PopupForceUpgrade : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(PopupForceUpgrade, "VTServer.PopupForceUpgrade")
public:
    // Opens "appstoreAndroidURL" of the remote settings' links; without them does nothing. The
    // popup stays open.
    void OnUpgradePressed();
};

} // namespace VTServer
