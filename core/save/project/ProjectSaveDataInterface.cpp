/*
 * Appends three new buckets to the caller's list, which then owns them; entries already in it stay
 * in place. A bucket class not listed here, such as BucketTournaments, is not created by this
 * method.
 */
#include "core/save/project/ProjectSaveDataInterface.h"

#include "core/save/project/BucketGameplay.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "core/save/project/BucketLeaderboard.h"

namespace Tazzaroll
{

void ProjectSaveDataInterface::CreateProjectBuckets(
    std::vector<std::unique_ptr<VTCore::BucketBase>>& bucketsToAdd)
{
    bucketsToAdd.push_back(std::make_unique<BucketLeaderboard>());
    bucketsToAdd.push_back(std::make_unique<BucketGameplaySubmodule>());
    bucketsToAdd.push_back(std::make_unique<BucketGameplay>());
}

} // namespace Tazzaroll
