#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// A top-level backend object: the header every document carries and the rule by which the
// backend cache replaces a cached copy. A document class derives through
// ServerObject<Class, ServerObjectDocument> and lists the header keys first:
//
//     class Player : public ServerObject<Player, ServerObjectDocument>
//     {
//     public:
//         std::optional<std::string> country;
//
//         static void AddMappings(Mapper& m)
//         {
//             m.Include<ServerObjectDocument>();
//             m.Map("country", &Player::country);
//         }
//     };
//
// and is registered by name with ServerObjectFactory::RegisterType<Player>("player").
class ServerObjectDocument : public ServerObject<ServerObjectDocument>
{
public:
    static constexpr const char* KEY_OBJECT_ID = "object_id";
    static constexpr const char* KEY_OBJECT_TYPE = "object_type";
    static constexpr const char* KEY_DELETED_ON = "deleted_on";
    static constexpr const char* KEY_CREATED_ON = "created_on";
    static constexpr const char* KEY_UPDATED_ON = "updated_on";

    std::optional<std::string> objectID;
    std::optional<std::string> objectType;
    std::int64_t deletedOn = 0;
    std::int64_t createdOn = 0;
    std::int64_t updatedOn = 0;
    // Made locally by Initialise rather than received; not on the wire.
    bool isTempObject = false;

    static void AddMappings(Mapper& m);

    // True for no cached object or one that is not a document; false when the cached one
    // refuses to be overwritten; otherwise whether this updatedOn is strictly greater.
    bool IsNewer(const ServerObjectBase* other) const override;
    // Stamps a locally made document: the id, temporary, and the registered type name of its
    // class (null when unregistered).
    void Initialise(const std::string& generatedID) override;
    // Parses the five header keys only.
    void ParseResponePartial(const VTCore::VariantTable& responseData, bool initEmptyArrays) override;
    std::optional<std::string> GetObjectID() const override { return objectID; }
    // A class answers true to keep its cached copy against every newer one.
    virtual bool DisableOverwriteCache() const { return false; }
};

} // namespace VTServer
