/*
 * Checks two café components by building small scenes by hand and reading back what the components
 * did to their renderer or animator. The sleeve test needs no running café: it wires a cup while
 * inactive, then activates it and looks at the result. The coin test starts the café because the
 * balance lives in its manager, and it calls the check itself after each change of balance.
 */
#include "CafeFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/simulation/CheckEnoughCoffeeCoins.h"
#include "game/simulation/SetSleeve.h"

#include <gtest/gtest.h>

namespace
{
using Tazzaroll::SetSleeve;

class CafeComponentsTest : public gametest::CafeTest
{
protected:
    std::shared_ptr<engine::Material> Material(const char* name)
    {
        auto material = std::make_shared<engine::Material>();
        material->SetName(name);
        return material;
    }
};

TEST_F(CafeComponentsTest, SleeveSkinFollowsTheSelectedSleeve)
{
    auto selected = std::make_shared<engine::SharedInt>("Sleeve", 0);
    const auto side = Material("Side");
    const std::vector sleeves{Material("Plain"), Material("Kraft"), Material("Stripes")};
    struct Row
    {
        int sleeve;
        bool lid;
        int slots;
        bool shown;
    };
    // The cup shows when it is a lid or the sleeve number is above 0; the slot count plays no
    // part. So Row{0, false, 2, false} stays hidden despite two slots, while Row{0, true, 1, true}
    // shows with sleeve 0.
    for (const Row row : {Row{0, false, 1, false}, Row{0, true, 1, true}, Row{2, false, 1, true},
                          Row{1, false, 2, true}, Row{0, false, 2, false}})
    {
        engine::GameObject* cup = engine::GameObject::Create("Cup");
        // Inactive while it is put together, so that SetSleeve has its materials, renderer and
        // sleeve number in place by the time SetActive(true) lets it act.
        cup->SetActive(false);
        auto* renderer = cup->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials(
            std::vector<std::shared_ptr<engine::Material>>(row.slots, Material("Authored")));
        auto* sleeve = cup->AddComponent<SetSleeve>();
        sleeve->sleeveMaterials = sleeves;
        sleeve->sleeveNo = selected;
        sleeve->_meshRenderer = renderer;
        sleeve->sideMat = side;
        sleeve->isLid = row.lid;
        // All cups share this one value, so it must hold the row's sleeve before the new cup is
        // activated.
        selected->SetValue(row.sleeve);
        cup->SetActive(true);
        EXPECT_EQ(renderer->enabled(), row.shown) << row.sleeve << row.lid << row.slots;
        const auto& materials = renderer->sharedMaterials();
        ASSERT_EQ(materials.size(), static_cast<size_t>(row.slots));
        // The sleeve takes the last slot, even on a hidden cup. With one slot that is also the
        // first; with two, the side material goes in front of it.
        EXPECT_EQ(materials.back(), sleeves[row.sleeve]);
        if (row.slots == 2)
        {
            EXPECT_EQ(materials.front(), side);
        }
    }
}

TEST_F(CafeComponentsTest, CoinFlagIsOnWhenTheCoinsCoverThePrice)
{
    auto& manager = StartCafe();
    engine::GameObject* button = engine::GameObject::Create("Button");
    auto* animator = button->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", 1.f, true);
    controller->AddParameter("EnoughCoins", engine::AnimatorControllerParameterType::Bool);
    animator->SetController(controller);
    auto* check = button->AddComponent<Tazzaroll::CheckEnoughCoffeeCoins>();
    check->anim = animator;
    check->price = 5;
    // With the price at 5, a balance of 4 falls short, 5 covers it exactly and 9 leaves some over.
    // The middle pair pins the comparison as "at least", not "more than".
    for (const auto& [coins, enough] : {std::pair{4, false}, std::pair{5, true}, std::pair{9, true}})
    {
        manager.coffeeCoins->SetValue(coins);
        check->CheckEnoughCoins();
        EXPECT_EQ(animator->GetBool("EnoughCoins"), enough) << coins;
    }
}

} // namespace
