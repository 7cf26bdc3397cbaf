#pragma once

#include "engine/core/Object.h"

namespace Tazzaroll
{

// The object of a higher folder installed behind an interface that a lower folder owns. It reads
// null once that object is gone, destroyed or not, as the object's own instance reference would,
// and an object uninstalling itself leaves another's installation alone.
template <typename Interface> class Installed
{
public:
    void Install(Interface* implementation, const engine::Object* owner)
    {
        m_implementation = implementation;
        m_owner = const_cast<engine::Object*>(owner);
    }
    void Uninstall(const Interface* implementation)
    {
        if (m_implementation != implementation) return;
        m_implementation = nullptr;
        m_owner = nullptr;
    }
    void Clear()
    {
        m_implementation = nullptr;
        m_owner = nullptr;
    }
    Interface* Get() const { return m_owner.Get() ? m_implementation : nullptr; }

private:
    Interface* m_implementation = nullptr;
    engine::Ref<engine::Object> m_owner;
};

} // namespace Tazzaroll
