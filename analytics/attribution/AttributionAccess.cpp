#include "analytics/attribution/AttributionAccess.h"

namespace VTCore
{

// The attribution manager does not exist yet.

void Zirodadu::AttributionAccess::SendPurchaseEvent(const std::string&, float, const std::string&, bool, int,
                                                    const std::string&)
{
}
void Zirodadu::AttributionAccess::SendLevelAchievedEvent(int, std::optional<float>) {}
void Zirodadu::AttributionAccess::SendEvent(const std::string&, const std::map<std::string, std::string>&,
                                            int)
{
}

} // namespace VTCore
