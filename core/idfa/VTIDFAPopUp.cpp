#include "core/idfa/VTIDFAPopUp.h"

#include "core/facade/Zirodadu.h"
#include "core/ui/PopUpServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/localisation/LocalisationAccess.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTCore
{
namespace
{
bool SoftForceAccept()
{
    Zirodadu::GameSettingsAccess* access = Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    return settings && settings->idfaSettings && settings->idfaSettings->softForceAccept;
}

void Fill(const engine::Ref<engine::Text>& text, const char* key)
{
    engine::Text* label = text.Get();
    if (!label) return;
    Zirodadu::LocalisationAccess* localisation = Zirodadu::Localisation();
    label->SetText(localisation ? localisation->GetLocalisedString(key) : std::string(key));
}

void Show(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* live = object.Get()) live->SetActive(active);
}
} // namespace

void VTIDFAPopUp::Start()
{
    CreateSchema();
    const bool forceAccept = SoftForceAccept();
    Show(m_declineButton, !forceAccept);
    Show(m_fakeDeclineButton, forceAccept);
    Fill(m_titleText, TEXT_TITLE);
    Fill(m_descriptionText, TEXT_DESCRIPTION);
    Fill(m_declineText, TEXT_DONT_ALLOW);
    Fill(m_declineFakeText, TEXT_DONT_ALLOW);
    Fill(m_acceptText, TEXT_ACCEPT);
}

void VTIDFAPopUp::Init(bool placement)
{
    if (IPlayerPopupSchema* schema = GetSchema()) schema->SetActionValue(placement ? 0 : 1);
}

void VTIDFAPopUp::OnAcceptPressed()
{
    if (IPlayerPopupSchema* schema = GetSchema()) schema->SetCloseType(CONTEXT_ACCEPT);
    Close(true);
}

void VTIDFAPopUp::OnDeclinePressed()
{
    if (IPlayerPopupSchema* schema = GetSchema()) schema->SetCloseType(CONTEXT_REJECT);
    Close(true);
}

void VTIDFAPopUp::SoftPopupClosed()
{
    Close(true);
}

} // namespace VTCore
