#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/device/ApplicationQuitting.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace VTCore
{

// Single-instance base of a scene component T (which declares ENGINE_COMPONENT): the first
// T component created, or the one Instance finds or creates, becomes the instance, survives
// scene changes and runs Init once; any later T component loses its component at creation.
// After the instance has received the quit notification, Instance creates nothing.
// Main thread only. Every new engine starts with fresh statics.
template <typename T> class MonoSingleton : public BaseBehaviour
{
public:
    static T* Instance()
    {
        EnsureStatics();
        if (!s_instance && !s_isQuitting.quitting)
        {
            T* found = engine::FindObjectOfType<T>();
            if (!found)
            {
                isTemporaryInstance = true;
                // The new component's creation step normally adopts and initialises it;
                // inside an activation batch that step comes later, so adopt it here.
                found =
                    engine::GameObject::Create(std::string(T::StaticTypeName()))->template AddComponent<T>();
            }
            if (!s_instance) s_instance = found;
        }
        if (T* instance = s_instance.Get(); instance && !s_isInitialized) Initialise(*instance);
        return s_instance.Get();
    }

    static bool Exist() { return s_instance.Get() != nullptr; }

    // Like Instance, for a subtype U of T; it initialises an adopted component but does not
    // itself make its object persistent.
    template <typename U> static U* GetTypedInstance()
    {
        EnsureStatics();
        if (!s_instance && !s_isQuitting.quitting)
        {
            U* found = engine::FindObjectOfType<U>();
            if (!found)
            {
                isTemporaryInstance = true;
                found =
                    engine::GameObject::Create(std::string(U::StaticTypeName()))->template AddComponent<U>();
            }
            if (!s_instance)
            {
                s_instance = found;
                if (!s_isInitialized)
                {
                    s_isInitialized = true;
                    static_cast<MonoSingleton&>(*found).Init();
                }
            }
        }
        return dynamic_cast<U*>(s_instance.Get());
    }

    // Forces creation through Instance.
    void Touch() {}

    static inline bool isTemporaryInstance = false;

protected:
    virtual bool PerisistBetweenScenes() { return false; }
    virtual void Init() {}

    // The creation step; subclasses that override Awake call it first and stop when the
    // component is no longer alive.
    void Awake() override
    {
        EnsureStatics();
        T* self = static_cast<T*>(this);
        if (!s_instance)
            s_instance = self;
        else if (s_instance.Get() != self)
        {
            RemoveDuplicate();
            return;
        }
        if (!s_isInitialized) Initialise(*self);
    }

    void OnApplicationQuit() override { s_isQuitting.quitting = true; }

    void OnDestroy() override
    {
        // A destroyed instance leaves the way open for a fresh one, initialised anew.
        if (s_instance.Get() == static_cast<T*>(this))
        {
            s_instance = nullptr;
            s_isInitialized = false;
        }
        BaseBehaviour::OnDestroy();
    }

private:
    void RemoveDuplicate() { engine::DestroyImmediate(this); }

    static void Initialise(T& instance)
    {
        engine::DontDestroyOnLoad(instance.gameObject());
        s_isInitialized = true;
        static_cast<MonoSingleton&>(instance).Init();
    }

    static void EnsureStatics()
    {
        static const bool registered = (engine::Engine::AddResetHook(
                                            []
                                            {
                                                s_instance = nullptr;
                                                s_isInitialized = false;
                                                s_isQuitting = ApplicationQuitting{};
                                                isTemporaryInstance = false;
                                            }),
                                        true);
        (void)registered;
    }

    static inline engine::Ref<T> s_instance;
    static inline bool s_isInitialized = false;
    static inline ApplicationQuitting s_isQuitting;
};

} // namespace VTCore
