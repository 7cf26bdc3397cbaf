#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/save/SaveDataManager.h"

namespace VTCore
{

// The scene's save-data interface: the component through which the game adds its own buckets to
// the save store.
class SaveDataInterface : public BaseBehaviour, public SaveDataManager::IDelegate
{
};

} // namespace VTCore
