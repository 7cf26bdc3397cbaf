#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace VTGameCore
{

// A configuration data asset loaded from the packaged resources on first access: the asset
// of type T registered under T's full dotted type name, else under "Configs/" + that name.
// T derives from GenericConfig<T> and declares `static constexpr std::string_view
// StaticTypeName()`. Every new engine starts without a loaded instance.
template <typename T> class GenericConfig
{
public:
    static constexpr const char* CONFIG_LOCATION_OLD = "Configs";

    virtual ~GenericConfig() = default;

    // Null when no such resource exists.
    static T* Instance()
    {
        EnsureStatics();
        if (!s_instance) Load();
        if (!s_instance) CreateConfig();
        return s_instance.get();
    }
    static void SetInstance(std::shared_ptr<T> instance)
    {
        EnsureStatics();
        s_instance = std::move(instance);
    }

    static void Load()
    {
        const std::string name(T::StaticTypeName());
        s_instance = engine::Resources::Load<T>(name);
        if (!s_instance)
            s_instance = engine::Resources::Load<T>(std::string(CONFIG_LOCATION_OLD) + "/" + name);
    }

    // Configurations are authored ahead of time; at run time there is nothing to create.
    static void CreateConfig() {}

    static void ValidateDirectory(const std::string& directory)
    {
        std::error_code error;
        if (!std::filesystem::exists(directory, error)) std::filesystem::create_directories(directory, error);
        if (error)
            engine::Log::Error("GenericConfig: cannot create the directory '", directory,
                               "': ", error.message());
    }

private:
    static void EnsureStatics()
    {
        static const bool registered = (engine::Engine::AddResetHook([] { s_instance.reset(); }), true);
        (void)registered;
    }

    static inline std::shared_ptr<T> s_instance;
};

} // namespace VTGameCore
