/*
 * Holds one clip reference per game sound as a plain public member, so that code can name a sound
 * directly, as in sounds->ButtonNegative. The same members can also be walked in order or looked
 * up by field name, through a table that pairs names with member addresses. Members, table rows
 * and COUNT have to change together, since nothing derives one from another.
 */
#pragma once

#include "services/audio/AudioClipReference.h"

#include <array>
#include <string_view>
#include <utility>

namespace VTAudio
{

// The game's sound catalogue, edited as data. Callers pick some sounds by position: each pair
// sliderOn/sliderOff, ButtonPositive/ButtonNegative and CoinWidgetTallyUp/CoinWidgetTallyDown
// stands together, the first for switching on, a positive answer or counting up.
class AudioSoundList
{
public:
    // Size of the array that Fields() returns, equal to the number of clip members below. Adding a
    // sound takes a member, a row at the same place in Fields() and one more here.
    static constexpr std::size_t COUNT = 73;

    // Not the same sound as ButtonPositive further down: the two names differ only in the case of
    // the first letter, and each has its own row and its own clip.
    AudioClipReference buttonPositive;
    AudioClipReference buttonNeutral;
    // Indexes 2 and 3 in Fields() are sliderOn and sliderOff; a member put between them would
    // break the pair for callers that count on its order.
    AudioClipReference sliderOn;
    AudioClipReference sliderOff;
    AudioClipReference ambience;
    AudioClipReference moneyIn;
    AudioClipReference upgrade2;
    AudioClipReference upgrade3;
    AudioClipReference selectSleeve;
    AudioClipReference cashEarned;
    AudioClipReference machinePurchase;
    AudioClipReference vanUpgrade;
    AudioClipReference unlockCity;
    AudioClipReference completeCity;
    AudioClipReference stamp;
    AudioClipReference cocaoDust;
    AudioClipReference syrupPump;
    AudioClipReference milkPour;
    AudioClipReference coffeePour;
    AudioClipReference coffeePourShort;
    AudioClipReference lidOn;
    AudioClipReference coffeeDispense;
    AudioClipReference iceDrop;
    AudioClipReference whippedCream;
    AudioClipReference chocSyrup;
    AudioClipReference strawDispense;
    AudioClipReference addTea;
    AudioClipReference addBoba;
    AudioClipReference toaster;
    AudioClipReference cutBagel;
    AudioClipReference creamCheese;
    AudioClipReference addChives;
    // The spelling is part of the lookup key, as with addMarshmellow: a rename has to reach the
    // string in Fields() and whatever data or callers use the name.
    AudioClipReference addAvacado;
    AudioClipReference peanutButter;
    AudioClipReference blend;
    AudioClipReference addBanana;
    AudioClipReference addMarshmellow;
    AudioClipReference addCookieCrumble;
    AudioClipReference addJuice;
    AudioClipReference addFudge;
    // Starts with a capital, unlike its neighbours, and Find() matches it only in that form.
    AudioClipReference AddIceCream;
    AudioClipReference addPineapple;
    AudioClipReference addLime;
    AudioClipReference addCherry;
    AudioClipReference addSpoon;
    AudioClipReference addSprinkles;
    AudioClipReference addAlmonds;
    AudioClipReference addHoney;
    AudioClipReference addInstantCoffee;
    AudioClipReference addWater;
    AudioClipReference addSugar;
    AudioClipReference whisk;
    AudioClipReference glaze;
    AudioClipReference frosting;
    AudioClipReference leaderboardScrolling;
    AudioClipReference pointsPopping;
    AudioClipReference leaderboardEnd;
    AudioClipReference leagueEnd;
    AudioClipReference leaguePromotion;
    // Stands at index 59, with ButtonNegative at 60. Popups play the latter as their close sound.
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    // Index 62 counts up and index 63 counts down, so these two must stay next to each other in
    // this order.
    AudioClipReference CoinWidgetTallyUp;
    AudioClipReference CoinWidgetTallyDown;
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;
    AudioClipReference UpgradeButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    AudioClipReference ProgressRewardTargetHit;

    // Every sound with its field name, in catalogue order.
    std::array<std::pair<std::string_view, AudioClipReference*>, COUNT> Fields();
    // The sound of a field name; null for a name the catalogue lacks.
    AudioClipReference* Find(std::string_view fieldName);
};

} // namespace VTAudio
