#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{
class MetaContent;
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The van of `meta` with a part for each decoration step, its camera and one camera per step,
// the decoration screen on a canvas of its own (hidden at the start, its controller set up at once
// so the van wears its stored decorations) and the HUD's van button with its dot; all held by the
// central UI.
void BuildCafeVan(engine::GameObject& root, Tazzaroll::UIManager& ui, const Tazzaroll::MetaContent& meta);

} // namespace tazzaroll::app
