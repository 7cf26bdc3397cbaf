#pragma once

#include <memory>

namespace engine
{
class GameObject;
class Spline;
template <typename T> class SharedValue;
using SharedFloat = SharedValue<float>;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
class CustomerSystem;
struct CustomerLineValues;
struct CustomerTemplateRecord;
class Recipe;
class TrackSystem;
class TrackSystemInWorldHUD;
struct StationTypeRecord;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The recipe controller of a station's dish template, with its ingredient objects and markers.
Tazzaroll::Recipe* BuildDish(engine::GameObject& dish, const Tazzaroll::CafeContent& content,
                             const Tazzaroll::StationTypeRecord& type);

// The station's machines along the loop, each bought one behind its buy button, and the buy
// buttons of the extra cup spawners.
void BuildMachines(engine::GameObject& root, Tazzaroll::TrackSystem& track,
                   Tazzaroll::TrackSystemInWorldHUD& hud, engine::Spline& loop,
                   const Tazzaroll::CafeContent& content, const Tazzaroll::StationTypeRecord& type,
                   const std::shared_ptr<engine::SharedFloat>& money);

// The station's line of customers, off until the station is bought.
Tazzaroll::CustomerSystem* BuildCustomerLine(engine::GameObject& root,
                                             const Tazzaroll::CustomerLineValues& values);

// A customer template under `holder`: body, head, hands and an animator that walks and grabs.
engine::GameObject* CustomerTemplate(engine::GameObject& holder,
                                     const Tazzaroll::CustomerTemplateRecord& record);

} // namespace tazzaroll::app
