#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTGameSettings
{

// Consent: switch, the countries where it applies, privacy-policy link.
class GDPR : public VTServer::ServerObject<GDPR>
{
public:
    // The countries where consent applies unless a document says otherwise.
    static std::vector<std::string> DefaultEuCountries()
    {
        return {"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
                "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    }

    bool enabled = false;
    std::optional<std::vector<std::string>> euCountries = DefaultEuCountries();
    std::optional<std::string> privacyPolicyLink;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
