#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace VTServer
{

// The registry from the "object_type" names the backend writes into every document to the
// classes that represent them. Names are only ever added: the first registration of a name wins
// and later ones are ignored. Register on one thread before any other thread creates objects
// (the backend client does so at its start); afterwards any thread may read.
class ServerObjectFactory
{
public:
    using CreateFunction = std::unique_ptr<ServerObjectDocument> (*)();

    // Registers objectType for T, then makes one T and drops it, so that the keys of T and of
    // every class it holds are declared before any response is parsed.
    template <typename T>
    requires std::derived_from<T, ServerObjectDocument> && std::default_initializable<T>
    static void RegisterType(std::string_view objectType)
    {
        if (!Register(objectType, &Create<T>, typeid(T))) return;
        (void)CreateInstance(objectType);
    }

    // A new default-constructed document of the class registered under objectType; nullptr for
    // no name or an unknown one.
    static std::unique_ptr<ServerObjectDocument> CreateInstance(std::optional<std::string_view> objectType);

    // The first name, in registration order, registered for exactly this class; none when the
    // class was never registered.
    static std::optional<std::string> GetObjectType(std::type_index type);
    template <typename T> static std::optional<std::string> GetObjectType()
    {
        return GetObjectType(typeid(T));
    }

private:
    template <typename T> static std::unique_ptr<ServerObjectDocument> Create()
    {
        return std::make_unique<T>();
    }

    // False when the name is taken.
    static bool Register(std::string_view objectType, CreateFunction create, std::type_index type);
};

} // namespace VTServer
