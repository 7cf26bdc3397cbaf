#pragma once

namespace Tazzaroll
{

// Store and shop actions test the device's internet reachability first; without it they show
// the framework's information pop-up with its default text.
namespace ShopReachability
{
bool InternetReachable();
// Shows the no-connection pop-up; nothing without the core interface.
void ShowNoConnectionPopUp();
} // namespace ShopReachability

} // namespace Tazzaroll
