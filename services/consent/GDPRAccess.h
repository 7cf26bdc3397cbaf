#pragma once

#include "core/facade/Zirodadu.h"

#include <optional>
#include <string>

namespace VTServer
{
class GDPRConsentRecord;
} // namespace VTServer

namespace VTCore
{

// Data-protection consent. Answers its neutral value while the consent manager is missing.
class Zirodadu::GDPRAccess
{
public:
    explicit GDPRAccess(VTGDPR::GDPRManager* gdprManager) : m_gdprManager(gdprManager) {}

    bool HasGivenConsent() const;
    // None without the manager.
    std::optional<std::string> GetConsentCTString() const;
    bool HasAnsweredGDPR() const;
    bool DoesGDPRApply() const;
    std::string GetPrivacyButtonText() const;
    void OnPrivacyButtonClicked();
    void ShowConsentForm();
    // The backend's record; null for none.
    void SetConsentRecord(const VTServer::GDPRConsentRecord* record);

private:
    VTGDPR::GDPRManager* m_gdprManager;
};

} // namespace VTCore
