/*
 * Draws a weighted group for client A/B tests that have none stored and reports the new letters.
 * AssignGroups walks the definitions taken by Initialise, skips a test whose group
 * GetGroupIDFromTestID finds, and lets SelectGroupForTest draw for the others. The letter goes
 * into the returned table, while the group's client id goes to the save store, where later calls
 * find it.
 */
#include "server/abtests/ClientABTestSystem.h"

#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketClientAB.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "server/ServerInterface.h"

namespace VTServer
{

using VTCore::BucketClientAB;

void ClientABTestSystem::Initialise(ServerInterface* serverInterface)
{
    if (serverInterface) m_clientAB = serverInterface->GetClientAB();
}

std::optional<std::string> ClientABTestSystem::GetGroupIDFromTestID(const std::string& testID) const
{
    if (testID.empty()) return std::nullopt;
    const VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    if (!core) return std::nullopt;
    // The empty default stands for nothing stored.
    std::string stored = core->GetString(BucketClientAB::AB_TEST_GROUP, "", testID);
    if (stored.empty()) return std::nullopt;
    return stored;
}

std::optional<std::string> ClientABTestSystem::SelectGroupForTest(const ClientABTest& test,
                                                                  std::string& groupLetter) const
{
    groupLetter.clear();
    if (!test.groups || test.groups->empty()) return std::nullopt;
    float total = 0.f;
    for (const ClientABTestGroup& group : *test.groups)
        total += group.weight;
    // With weights 1, 1 and 2 the total is 4; a draw of 1.5 passes A at 1 and stops at B, where
    // the running total is 2. If all weights are zero, r is 0 and the first group takes it.
    const float r = total > 0.f ? engine::Random::Range(0.f, total) : 0.f;
    float running = 0.f;
    char letter = 'A';
    for (const ClientABTestGroup& group : *test.groups)
    {
        running += group.weight;
        if (running >= r)
        {
            groupLetter = std::string(1, letter);
            return group.clientID;
        }
        ++letter;
    }
    // Rounding can leave r a hair above the running total: the last group takes it.
    groupLetter = std::string(1, static_cast<char>(letter - 1));
    return test.groups->back().clientID;
}

std::optional<VTCore::Variant::Table> ClientABTestSystem::AssignGroups()
{
    if (!m_clientAB) return std::nullopt;
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    std::optional<VTCore::Variant::Table> assigned;
    for (const ClientABTest& test : m_clientAB->clientABTests)
    {
        if (!test.zephrinID || test.zephrinID->empty()) continue;
        if (GetGroupIDFromTestID(*test.zephrinID) || !test.assignPlayers) continue;
        std::string letter;
        const std::optional<std::string> group = SelectGroupForTest(test, letter);
        if (!group)
        {
            engine::Log::Warning("ClientABTestSystem: the test ", *test.zephrinID,
                                 " has no groups to assign");
            continue;
        }
        if (!assigned) assigned.emplace();
        assigned->Set(*test.zephrinID, VTCore::Variant(letter));
        // Without the facade's core the letter is still returned, but no group is stored.
        if (core) core->SetString(BucketClientAB::AB_TEST_GROUP, *group, *test.zephrinID);
    }
    return assigned;
}

} // namespace VTServer
