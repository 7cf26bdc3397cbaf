/*
 * Names the segment id as a key of the server bucket and gives the save store a factory that makes
 * a new bucket per call.
 */
#include "server/ServerBucket.h"

#include "core/save/SaveDataManager.h"

#include <memory>

namespace VTServer
{

void ServerBucket::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    BucketBase::AddKeys(keyBucketDict);
    RegisterKey(keyBucketDict, GAME_SEGMENT_ID);
}

std::string ServerBucket::GetBucketKey() const
{
    return BUCKET_KEY;
}

void ServerBucket::Register()
{
    VTCore::SaveDataManager::SetServerBucketFactory([] { return std::make_unique<ServerBucket>(); });
}

} // namespace VTServer
