/*
 * Holds three independent behaviours: one copies a position every frame, one writes a number to a
 * label once, and one passes bones between meshes on request.
 */
#include "devtools/idlearcade/TemplateToolkit.h"

#include "engine/core/Log.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace Tundrabit
{

void FollowTarget::Update()
{
    if (const engine::Transform* t = target.Get()) transform()->SetPosition(t->position());
}

void UpdateTextBasedOnScriptableData::Start()
{
    if (addDelay)
        StartCoroutine(ShowLater());
    else
        Show();
}

engine::Routine UpdateTextBasedOnScriptableData::ShowLater()
{
    co_yield engine::WaitForSeconds{delayAmount};
    // The value is read after the wait, so a change during the delay is shown.
    Show();
}

void UpdateTextBasedOnScriptableData::Show()
{
    engine::Text* label = text.Get();
    if (!label || !data) return;
    char buffer[64];
    // The largest float has 39 digits before the point, so it fits with sign and decimals.
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(data->Value()));
    label->SetText(buffer);
}

void RetargetRig::RetargetSkinnedMesh()
{
    engine::SkinnedMeshRenderer* mine = thisSkinnedMesh.Get();
    const engine::SkinnedMeshRenderer* source = targetSkinnedMesh.Get();
    if (!mine || !source) return;
    engine::Log::Info("Retargeted");
    // Only the bone list is handed over here.
    mine->SetBones(source->bones());
}

} // namespace Tundrabit
