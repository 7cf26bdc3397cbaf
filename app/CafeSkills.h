#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

struct TutorialParts;

// The skills window: its HUD button with the affordability badge, one row per skill of the café's
// data and the purchase pop-up a row opens. Built before the tutorial, whose skill steps lift its
// controls.
void BuildCafeSkills(engine::GameObject& root, Tazzaroll::UIManager& ui,
                     const Tazzaroll::CafeContent* content);

// Hands the skill steps of the tutorial the window's controls they lift and hold off.
void LinkSkillsTutorial(const TutorialParts& parts);

} // namespace tazzaroll::app
