#pragma once

#include <string>

namespace VTGameCore
{

// Something whose progress unlocks reward items in a fixed order.
// GetNextProgressRewardUnlock joins this interface with the store's inventory item data.
class IProgressRewardable
{
public:
    virtual ~IProgressRewardable() = default;
    virtual bool HasUnlockedAllProgressRewardItems() = 0;
    virtual void UnlockItemWithClientId(const std::string& clientID, bool equip) = 0;
    virtual void SkipItemWithClientId(const std::string& clientID) = 0;
    virtual int GetCurrentOrderedUnlockIndex() = 0;
};

} // namespace VTGameCore
