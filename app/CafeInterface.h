#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The café's interface: the event system, the HUD with its balances, station name, bars and
// station pages (purchase, upgrade and map screens with their cash buttons), the arrows to an
// affordable station and the reward pop-up, all held by the central interface controller. Its
// pages cover every page the cafés of `content` can have. The in-game manager must exist.
void BuildCafeInterface(engine::GameObject& root, const Tazzaroll::CafeContent* content);

// Keeps the HUD's bottom edge above the banner ad while one shows, so that the station bar and
// the boosters stay pressable; on the HUD's root, which spans the café's canvas.
class HudAboveBanner : public engine::Behaviour
{
    ENGINE_COMPONENT(HudAboveBanner, "Tazzaroll.App.HudAboveBanner")

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> m_banner;
    float m_inset = 0.f;
};

} // namespace tazzaroll::app
