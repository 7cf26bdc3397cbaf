#pragma once

#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{
class Material;
class Renderer;
} // namespace engine

namespace Tazzaroll
{

// The skin of a cup's sleeve or lid, from the selected sleeve; re-applied whenever the cup is
// enabled, so pooled cups wear the current one.
class SetSleeve : public engine::Behaviour
{
    ENGINE_COMPONENT(SetSleeve, "Tazzaroll.SetSleeve")
public:
    std::vector<std::shared_ptr<engine::Material>> sleeveMaterials;
    std::shared_ptr<engine::SharedInt> sleeveNo;
    engine::Ref<engine::Renderer> _meshRenderer;
    std::shared_ptr<engine::Material> sideMat;
    bool isLid = false;

    void SetSleeveMat();

protected:
    void OnEnable() override;
};

} // namespace Tazzaroll
