#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// Store pages of the game and the publisher's promotion link and banner address.
class Links : public VTServer::ServerObject<Links>
{
public:
    std::optional<std::string> appstoreIOSURL;
    std::optional<std::string> appstoreAndroidURL;
    std::optional<std::string> publishingLink;
    std::optional<std::string> publishingBannerURI;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
