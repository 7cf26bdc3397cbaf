#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VTServer
{

// One group of a client A/B test and its share of the draw.
struct ClientABTestGroup
{
    std::string clientID;
    float weight = 0.f;
};

// A client-side A/B test: its id (the sub-key of the stored group, the key sent to the backend)
// and its groups in order, the first with the letter "A".
struct ClientABTest
{
    bool assignPlayers = true;
    std::optional<std::string> zephrinID;
    std::optional<std::vector<ClientABTestGroup>> groups;
};

// The client A/B test definitions, a data asset of the scene.
struct ClientABTestScriptable
{
    std::vector<ClientABTest> clientABTests;
};

} // namespace VTServer
