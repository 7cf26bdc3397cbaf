/*
 * Looks up the current theme once, in Awake, and gives the renderer the first matching entry's
 * material; later theme changes are not followed.
 */
#include "devtools/hypercasual/SwapMaterialsToTheme.h"

#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Tundrabit
{

void SwapMaterialsToTheme::Awake()
{
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || !currentTheme) return;
    // Without a match the renderer keeps the material it had.
    for (const Theme& entry : themes)
        if (entry.theme && entry.theme->name() == currentTheme->Value())
        {
            renderer->SetSharedMaterial(entry.matForTheme);
            return;
        }
}

} // namespace Tundrabit
