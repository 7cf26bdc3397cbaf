#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTGameSettings
{

// Events mandatory for the backend's analytics and sampling lists of events per provider.
class AnalyticsSamplingSettings : public VTServer::ServerObject<AnalyticsSamplingSettings>
{
public:
    // One white or black list of events for a set of analytics providers.
    class List : public VTServer::ServerObject<List>
    {
    public:
        bool isWhiteList = false;
        std::optional<std::vector<std::string>> providers;
        std::optional<std::vector<std::string>> events;

        static void AddMappings(Mapper& m);
    };

    std::optional<std::vector<std::string>> orvexMandatoryEvents;
    std::optional<std::vector<List>> samplingLists;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
