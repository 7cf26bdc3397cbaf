/*
 * Pairs each sound of the catalogue with its field name, so that code holding a name as text can
 * reach the member. The table is built from the addresses of this object's own members, and the
 * lookup by name walks that same table. A sound that is a member but has no row here therefore
 * cannot be found by name.
 */
#include "services/audio/AudioSoundList.h"

namespace VTAudio
{

// Builds a new array on each call. The names are literals and stay valid, but the pointers lead
// into this object: they are usable only while it lives, and a copied list needs its own call.
// Writing through a pointer changes the catalogue itself.
std::array<std::pair<std::string_view, AudioClipReference*>, AudioSoundList::COUNT> AudioSoundList::Fields()
{
    // Rows follow the declaration order of the members. More rows than COUNT do not compile; fewer
    // do compile and leave rows with an empty name and a null pointer at the end.
    return {{
        {"buttonPositive", &buttonPositive},
        {"buttonNeutral", &buttonNeutral},
        {"sliderOn", &sliderOn},
        {"sliderOff", &sliderOff},
        {"ambience", &ambience},
        {"moneyIn", &moneyIn},
        {"upgrade2", &upgrade2},
        {"upgrade3", &upgrade3},
        {"selectSleeve", &selectSleeve},
        {"cashEarned", &cashEarned},
        {"machinePurchase", &machinePurchase},
        {"vanUpgrade", &vanUpgrade},
        {"unlockCity", &unlockCity},
        {"completeCity", &completeCity},
        {"stamp", &stamp},
        {"cocaoDust", &cocaoDust},
        {"syrupPump", &syrupPump},
        {"milkPour", &milkPour},
        {"coffeePour", &coffeePour},
        {"coffeePourShort", &coffeePourShort},
        {"lidOn", &lidOn},
        {"coffeeDispense", &coffeeDispense},
        {"iceDrop", &iceDrop},
        {"whippedCream", &whippedCream},
        {"chocSyrup", &chocSyrup},
        {"strawDispense", &strawDispense},
        {"addTea", &addTea},
        {"addBoba", &addBoba},
        {"toaster", &toaster},
        {"cutBagel", &cutBagel},
        {"creamCheese", &creamCheese},
        {"addChives", &addChives},
        {"addAvacado", &addAvacado},
        {"peanutButter", &peanutButter},
        {"blend", &blend},
        {"addBanana", &addBanana},
        {"addMarshmellow", &addMarshmellow},
        {"addCookieCrumble", &addCookieCrumble},
        {"addJuice", &addJuice},
        {"addFudge", &addFudge},
        {"AddIceCream", &AddIceCream},
        {"addPineapple", &addPineapple},
        {"addLime", &addLime},
        {"addCherry", &addCherry},
        {"addSpoon", &addSpoon},
        {"addSprinkles", &addSprinkles},
        {"addAlmonds", &addAlmonds},
        {"addHoney", &addHoney},
        {"addInstantCoffee", &addInstantCoffee},
        {"addWater", &addWater},
        {"addSugar", &addSugar},
        {"whisk", &whisk},
        {"glaze", &glaze},
        {"frosting", &frosting},
        {"leaderboardScrolling", &leaderboardScrolling},
        {"pointsPopping", &pointsPopping},
        {"leaderboardEnd", &leaderboardEnd},
        {"leagueEnd", &leagueEnd},
        {"leaguePromotion", &leaguePromotion},
        {"ButtonPositive", &ButtonPositive},
        {"ButtonNegative", &ButtonNegative},
        {"AutoButton", &AutoButton},
        {"CoinWidgetTallyUp", &CoinWidgetTallyUp},
        {"CoinWidgetTallyDown", &CoinWidgetTallyDown},
        {"MusicMain", &MusicMain},
        {"MusicMenu", &MusicMenu},
        {"UpgradeButton", &UpgradeButton},
        {"Talk", &Talk},
        {"NewRecord", &NewRecord},
        {"PrizeBoxCoins", &PrizeBoxCoins},
        {"PrizeBoxTopReward", &PrizeBoxTopReward},
        {"PrizeBoxKeyUnlocked", &PrizeBoxKeyUnlocked},
        {"ProgressRewardTargetHit", &ProgressRewardTargetHit},
    }};
}

// The match is exact and case matters: "buttonPositive" gives the first row, "ButtonPositive" a
// different sound at index 59, and "addIceCream" gives null because the field is spelled
// AddIceCream.
AudioClipReference* AudioSoundList::Find(std::string_view fieldName)
{
    // The temporary array lives until the loop ends; the returned pointer outlasts it because it
    // points to a member, not into the array.
    for (const auto& [name, reference] : Fields())
        if (name == fieldName) return reference;
    return nullptr;
}

} // namespace VTAudio
