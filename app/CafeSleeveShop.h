#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
struct StationTypeRecord;
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The sleeve shop: its HUD button with the affordability badge, and the window of one button per
// sleeve of the packaged list, on a canvas of its own above the HUD.
void BuildCafeSleeveShop(engine::GameObject& root, Tazzaroll::UIManager& ui);

// The sleeve a cup of the station type wears: a band around its body in the colour of the
// selected sleeve (none for sleeve 0), re-skinned each time the cup is taken from its pool.
// Plates and bowls wear none.
void AddCupSleeve(engine::GameObject& dish, const Tazzaroll::CafeContent& content,
                  const Tazzaroll::StationTypeRecord& type);

} // namespace tazzaroll::app
