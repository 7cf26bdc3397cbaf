#include "game/simulation/SetSleeve.h"

#include "engine/rendering/Renderer.h"

namespace Tazzaroll
{

void SetSleeve::OnEnable()
{
    SetSleeveMat();
}

void SetSleeve::SetSleeveMat()
{
    if (!_meshRenderer) return;
    int number = sleeveNo ? sleeveNo->Value() : 0;
    // A number from a longer list of sleeves wears sleeve 0.
    if (number < 0 || number >= static_cast<int>(sleeveMaterials.size())) number = 0;
    // Sleeve 0 is no sleeve; a lid always shows.
    _meshRenderer->SetEnabled(number != 0 || isLid);
    const std::shared_ptr<engine::Material> sleeve =
        sleeveMaterials.empty() ? nullptr : sleeveMaterials[number];
    std::vector<std::shared_ptr<engine::Material>> materials = _meshRenderer->sharedMaterials();
    if (materials.size() < 2)
        _meshRenderer->SetSharedMaterial(sleeve);
    else
    {
        materials[0] = sideMat;
        materials[1] = sleeve;
        _meshRenderer->SetSharedMaterials(std::move(materials));
    }
}

} // namespace Tazzaroll
