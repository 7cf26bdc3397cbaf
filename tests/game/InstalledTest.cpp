#include "game/glue/Installed.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/simulation/Tutorial.h"
#include "game/tutorial/FTUEController.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace gametest
{
namespace
{
using namespace Tazzaroll;

class IGreeter
{
public:
    virtual int Greet() const = 0;

protected:
    ~IGreeter() = default;
};

class Greeter : public engine::Behaviour, public IGreeter
{
    ENGINE_COMPONENT(Greeter, "Tests.Greeter")
public:
    int Greet() const override { return 7; }
};

using InstalledTest = testsupport::EngineTest;

// A lower folder's caller keeps its null checks: what a higher object installed reads null once
// that object is destroyed, whether or not it uninstalled itself.
TEST_F(InstalledTest, ReadsNullOnceTheInstallerIsGone)
{
    Installed<const IGreeter> slot;
    EXPECT_EQ(slot.Get(), nullptr);
    auto* first = engine::GameObject::Create("First")->AddComponent<Greeter>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<Greeter>();
    slot.Install(first, first);
    ASSERT_EQ(slot.Get(), first);
    EXPECT_EQ(slot.Get()->Greet(), 7);

    // Another object uninstalling leaves the installed one; a newer installation replaces it.
    slot.Uninstall(second);
    EXPECT_EQ(slot.Get(), first);
    slot.Install(second, second);
    EXPECT_EQ(slot.Get(), second);

    engine::Destroy(second->gameObject());
    EXPECT_EQ(slot.Get(), second) << "destroy waits for the end of the frame";
    Step();
    EXPECT_EQ(slot.Get(), nullptr);
}

// The tutorial's director is what the café asks, from its waking until it is destroyed.
TEST_F(InstalledTest, TheTutorialsDirectorAnswersTheCafesRequestsWhileItLives)
{
    EXPECT_EQ(ITutorial::Current(), nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Tutorial");
    auto* director = holder->AddComponent<FTUEController>();
    ASSERT_EQ(ITutorial::Current(), static_cast<ITutorial*>(director));
    EXPECT_EQ(ITutorial::Current(), static_cast<ITutorial*>(FTUEController::instance.Get()));
    engine::Destroy(holder);
    Step();
    EXPECT_EQ(ITutorial::Current(), nullptr);
    EXPECT_EQ(FTUEController::instance.Get(), nullptr);
}

} // namespace
} // namespace gametest
