#pragma once

#include "core/ui/PopUpBase.h"

#include <string>

namespace engine
{
class Text;
} // namespace engine

namespace VTCore
{

// The generic information popup (the no-connection notice).
class PopUpInfo : public PopUpBase
{
    ENGINE_COMPONENT(PopUpInfo, "VTCore.PopUpInfo")
public:
    // Editor value.
    engine::Ref<engine::Text> m_bodyText;

    // A non-empty text replaces the template's body text.
    virtual void Init(const std::string& bodyTextOverride);
};

} // namespace VTCore
