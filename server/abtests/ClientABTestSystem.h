#pragma once

#include "core/variant/Variant.h"
#include "server/abtests/ClientABTest.h"

#include <memory>
#include <optional>
#include <string>

namespace VTServer
{

class ServerInterface;

// Assigns the player to one group of each client A/B test, once, by weighted draw (the engine's
// random generator), and keeps the chosen group's client id in the save store under
// "AB_TEST_GROUP" with the test id as sub-key. Main thread only.
class ClientABTestSystem
{
public:
    // Takes the interface's test definitions when there is an interface.
    void Initialise(ServerInterface* serverInterface);
    // Assigns the tests that have no group yet; test id -> group letter, or none when nothing was
    // assigned. A test without groups gets no letter and stays unassigned.
    std::optional<VTCore::Variant::Table> AssignGroups();
    // The draw of one test: the chosen group's client id and its letter ("A" + index); none (and
    // no letter) for a test without groups.
    std::optional<std::string> SelectGroupForTest(const ClientABTest& test, std::string& groupLetter) const;
    // The stored group client id of the test; none for an empty id or nothing stored.
    std::optional<std::string> GetGroupIDFromTestID(const std::string& testID) const;

    const std::shared_ptr<const ClientABTestScriptable>& GetClientAB() const { return m_clientAB; }

private:
    std::shared_ptr<const ClientABTestScriptable> m_clientAB;
};

} // namespace VTServer
