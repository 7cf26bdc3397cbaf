#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// Download and display times of cross-promotion ads, in ms.
class CrossPromotionSettings : public VTServer::ServerObject<CrossPromotionSettings>
{
public:
    std::int64_t maxAdDownloadTime = 0;
    std::int64_t ambientImageBackupDisplayTime = 0;
    bool noAdsGivesBootAds = false;
    std::int64_t videoCacheExpireTime = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
