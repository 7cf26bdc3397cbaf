#pragma once

#include "core/ui/PopUpBase.h"
#include "engine/core/Object.h"

namespace engine
{
class GameObject;
class Text;
} // namespace engine

namespace VTCore
{

// The framework's own soft tracking prompt: explains tracking and offers allow and decline.
// When the remote settings force acceptance, the real decline button gives way to a fake one.
class VTIDFAPopUp : public PopUpBase
{
    ENGINE_COMPONENT(VTIDFAPopUp, "VTCore.VTIDFAPopUp")
public:
    static constexpr const char* TEXT_TITLE = "IDFA.Title";
    static constexpr const char* TEXT_DESCRIPTION = "IDFA.Description";
    static constexpr const char* TEXT_DONT_ALLOW = "IDFA.DontAllowButton";
    static constexpr const char* TEXT_ACCEPT = "IDFA.Accept";
    static constexpr const char* CONTEXT_ACCEPT = "accept";
    static constexpr const char* CONTEXT_REJECT = "reject";

    // Editor-set parts.
    engine::Ref<engine::GameObject> m_declineButton;
    engine::Ref<engine::GameObject> m_fakeDeclineButton;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_descriptionText;
    engine::Ref<engine::Text> m_declineText;
    engine::Ref<engine::Text> m_declineFakeText;
    engine::Ref<engine::Text> m_acceptText;

    void Start() override;
    // The event's action value: 0 for the placement prompt, 1 otherwise.
    void Init(bool placement);
    void OnAcceptPressed();
    void OnDeclinePressed();
    void SoftPopupClosed();
};

} // namespace VTCore
