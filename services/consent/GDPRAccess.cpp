#include "services/consent/GDPRAccess.h"

namespace VTCore
{

// The consent manager does not exist yet.

bool Zirodadu::GDPRAccess::HasGivenConsent() const
{
    return false;
}
std::optional<std::string> Zirodadu::GDPRAccess::GetConsentCTString() const
{
    return std::nullopt;
}
bool Zirodadu::GDPRAccess::HasAnsweredGDPR() const
{
    return false;
}
bool Zirodadu::GDPRAccess::DoesGDPRApply() const
{
    return false;
}
std::string Zirodadu::GDPRAccess::GetPrivacyButtonText() const
{
    return "";
}
void Zirodadu::GDPRAccess::OnPrivacyButtonClicked() {}
void Zirodadu::GDPRAccess::ShowConsentForm() {}

} // namespace VTCore
