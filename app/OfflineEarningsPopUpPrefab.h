#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The offline-earnings pop-up the upgrade manager opens by its resource path: the earned
// amount over the collect, double and triple buttons.
class OfflineEarningsPopUpPrefab
{
public:
    static void Register();
    static void Build(engine::GameObject& root);
};

} // namespace Tazzaroll
