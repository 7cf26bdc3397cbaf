/*
 * Forwards the facade's consent calls to the consent manager, testing the pointer on each call so
 * that callers need no check of their own.
 */
#include "services/consent/GDPRAccess.h"

#include "services/consent/GDPRManager.h"

namespace VTCore
{

bool Zirodadu::GDPRAccess::HasGivenConsent() const
{
    // False has two meanings here, no manager or no consent given; HasAnsweredGDPR() and
    // DoesGDPRApply() merge the cases in the same way.
    return m_gdprManager && m_gdprManager->HasGivenConsent();
}
std::optional<std::string> Zirodadu::GDPRAccess::GetConsentCTString() const
{
    // An empty optional keeps a missing manager distinct from a string the manager returns.
    if (!m_gdprManager) return std::nullopt;
    return m_gdprManager->GetConsentCTString();
}
bool Zirodadu::GDPRAccess::HasAnsweredGDPR() const
{
    return m_gdprManager && m_gdprManager->HasAnsweredGDPR();
}
bool Zirodadu::GDPRAccess::DoesGDPRApply() const
{
    return m_gdprManager && m_gdprManager->DoesGDPRApply();
}
std::string Zirodadu::GDPRAccess::GetPrivacyButtonText() const
{
    return m_gdprManager ? m_gdprManager->GetPrivacyButtonText() : std::string();
}
void Zirodadu::GDPRAccess::OnPrivacyButtonClicked()
{
    if (m_gdprManager) m_gdprManager->OnPrivacyButtonClicked();
}
void Zirodadu::GDPRAccess::ShowConsentForm()
{
    if (m_gdprManager) m_gdprManager->ShowConsentForm();
}
void Zirodadu::GDPRAccess::SetConsentRecord(const VTServer::GDPRConsentRecord* record)
{
    if (m_gdprManager) m_gdprManager->SetConsentRecord(record);
}

} // namespace VTCore
