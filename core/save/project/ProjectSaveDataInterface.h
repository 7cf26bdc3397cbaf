#pragma once

#include "core/save/SaveDataInterface.h"

namespace Tazzaroll
{

// The game's save-data interface: adds the leaderboard, gameplay-toolkit and gameplay buckets, in
// that order, after the framework's.
class ProjectSaveDataInterface : public VTCore::SaveDataInterface
{
    ENGINE_COMPONENT(ProjectSaveDataInterface, "Tazzaroll.ProjectSaveDataInterface")
public:
    void CreateProjectBuckets(std::vector<std::unique_ptr<VTCore::BucketBase>>& bucketsToAdd) override;
};

} // namespace Tazzaroll
