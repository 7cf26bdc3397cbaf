/*
 * Wraps the reachability query and the information pop-up, so that a caller can test the first and
 * fall back on the second.
 */
#include "game/ui/ShopReachability.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Application.h"

namespace Tazzaroll::ShopReachability
{

bool InternetReachable()
{
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void ShowNoConnectionPopUp()
{
    if (auto* core = VTCore::Zirodadu::Core()) core->ShowPopUpInfo(nullptr);
}

} // namespace Tazzaroll::ShopReachability
