#pragma once

#include "core/facade/Zirodadu.h"

#include <optional>
#include <string>

namespace VTCore
{

// Data-protection consent. Answers its neutral value while the consent manager is missing.
// SetConsentRecord joins with the backend's consent record.
class Zirodadu::GDPRAccess
{
public:
    explicit GDPRAccess(VTGDPR::GDPRManager* gdprManager) : m_gdprManager(gdprManager) {}

    bool HasGivenConsent() const;
    std::optional<std::string> GetConsentCTString() const;
    bool HasAnsweredGDPR() const;
    bool DoesGDPRApply() const;
    std::string GetPrivacyButtonText() const;
    void OnPrivacyButtonClicked();
    void ShowConsentForm();

private:
    VTGDPR::GDPRManager* m_gdprManager;
};

} // namespace VTCore
