#include "settings/model/ServerObjectDocument.h"

#include "settings/model/ServerObjectFactory.h"

#include <array>
#include <typeinfo>

namespace VTServer
{

void ServerObjectDocument::AddMappings(Mapper& m)
{
    m.Map(KEY_OBJECT_ID, &ServerObjectDocument::objectID);
    m.Map(KEY_OBJECT_TYPE, &ServerObjectDocument::objectType);
    m.Map(KEY_DELETED_ON, &ServerObjectDocument::deletedOn);
    m.Map(KEY_CREATED_ON, &ServerObjectDocument::createdOn);
    m.Map(KEY_UPDATED_ON, &ServerObjectDocument::updatedOn);
}

bool ServerObjectDocument::IsNewer(const ServerObjectBase* other) const
{
    const auto* cached = dynamic_cast<const ServerObjectDocument*>(other);
    if (!cached) return true;
    if (cached->DisableOverwriteCache()) return false;
    return updatedOn > cached->updatedOn;
}

void ServerObjectDocument::Initialise(const std::string& generatedID)
{
    objectID = generatedID;
    isTempObject = true;
    objectType = ServerObjectFactory::GetObjectType(typeid(*this));
}

void ServerObjectDocument::ParseResponePartial(const VTCore::VariantTable& responseData, bool initEmptyArrays)
{
    static const std::array<std::string, 5> headerKeys = {KEY_OBJECT_ID, KEY_OBJECT_TYPE, KEY_DELETED_ON,
                                                          KEY_CREATED_ON, KEY_UPDATED_ON};
    ParseResponseForKeys(responseData, headerKeys, initEmptyArrays);
}

} // namespace VTServer
