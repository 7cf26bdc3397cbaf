/*
 * Binds the subscription products, platform switches, offer show points and links to settings keys
 * that match the member names.
 */
#include "settings/sections/SubscriptionSettings.h"

namespace VTGameSettings
{

void SubscriptionSettings::AddMappings(Mapper& m)
{
    m.Map("subscriptionProductClientIDWeekly", &SubscriptionSettings::subscriptionProductClientIDWeekly);
    m.Map("subscriptionProductClientIDMonthly", &SubscriptionSettings::subscriptionProductClientIDMonthly);
    m.Map("subscriptionInventoryItemClientID", &SubscriptionSettings::subscriptionInventoryItemClientID);
    // iOS and Android have separate keys, so one platform can be switched without the other.
    m.Map("subscriptionEnabledIOS", &SubscriptionSettings::subscriptionEnabledIOS);
    m.Map("subscriptionEnabledAndroid", &SubscriptionSettings::subscriptionEnabledAndroid);
    // Six counters follow in two groups, first and loop, each with boots, boots of this version
    // and games. Their names differ by little, so check that key and member agree when editing a
    // line.
    m.Map("firstShowAfterXBoots", &SubscriptionSettings::firstShowAfterXBoots);
    m.Map("firstShowAfterXBootsThisVersion", &SubscriptionSettings::firstShowAfterXBootsThisVersion);
    m.Map("firstShowAfterXGames", &SubscriptionSettings::firstShowAfterXGames);
    m.Map("loopShowAfterXBoots", &SubscriptionSettings::loopShowAfterXBoots);
    m.Map("loopShowAfterXBootsThisVersion", &SubscriptionSettings::loopShowAfterXBootsThisVersion);
    m.Map("loopShowAfterXGames", &SubscriptionSettings::loopShowAfterXGames);
    m.Map("privacyAndTermsLink", &SubscriptionSettings::privacyAndTermsLink);
    m.Map("trialPeriodLength", &SubscriptionSettings::trialPeriodLength);
    m.Map("subscriptionLink", &SubscriptionSettings::subscriptionLink);
}

} // namespace VTGameSettings
