/*
 * Nests one answer as the request expects it: agreed with time 5 gives consent_list holding one
 * table with consent_id, status "consented" and device_time 5.
 */
#include "services/consent/GDPRConsentUpdate.h"

namespace VTGDPR
{

VTCore::VariantTable GDPRConsentUpdate::Arguments() const
{
    VTCore::VariantTable element;
    element.Set(CONSENT_ID, consentId);
    element.Set(STATUS, agreed ? CONSENTED : REFUSED);
    element.Set(DEVICE_TIME, deviceTime);
    VTCore::Variant::List list;
    list.emplace_back(std::move(element));
    VTCore::VariantTable arguments;
    arguments.Set(CONSENT_LIST, std::move(list));
    return arguments;
}

} // namespace VTGDPR
