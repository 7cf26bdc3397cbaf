/*
 * Deactivates its own game object as soon as it awakes.
 */
#include "devtools/overlays/HiddenOnPlay.h"

#include "engine/scene/GameObject.h"

namespace Tundrabit
{

void HiddenOnPlay::Awake()
{
    gameObject()->SetActive(false);
}

} // namespace Tundrabit
