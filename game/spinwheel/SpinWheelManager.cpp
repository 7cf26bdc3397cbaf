/*
 * Runs a prize wheel from the click to the winning effects: the winner is drawn first, and the
 * turning that follows only leads the wheel to that result. Spin fixes selectedItem and
 * finalRotation, Update moves rotationSpin through a constant phase and then a slowing one, and
 * OnFinishedSpin is called once the angle is reached. rotationSpin falls from 0 towards -360 and
 * wraps, while mSpinCount counts the whole rounds; both the wheel and the handle are drawn from
 * it. A slice is known by its position in items, so the list must not be reordered during a spin.
 */
#include "game/spinwheel/SpinWheelManager.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/GameSettingsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TimeManager.h"
#include "game/ui/UIManager.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"
#include "services/haptics/HapticsAccess.h"

#include <cmath>
#include <string>
#include <utility>

namespace Tazzaroll
{

namespace
{
constexpr int MIN_ITEMS = 3;
// Update starts the slowing phase when the round count, which is first compared at 1, equals
// spinRounds - 2. With 2 rounds that target would be 0 and the wheel would turn forever.
constexpr int MIN_ROUNDS = 3;
constexpr int DRAWS = 1000;
// Each opening of the tip screen in a café adds this much to every prize.
constexpr float PRIZE_PER_OPENING = 20.f;
constexpr float HANDLE_ANGLE = 45.f;
constexpr int SOUND_CHANNEL = 2;
constexpr float SLICE_SIZE = 470.f;
constexpr float SPACE_LENGTH = 234.f;
constexpr float PIN_SIZE = 30.f;
constexpr float PIN_DISTANCE = 255.f;
// Texts and icons are offset along their holder's x axis; this quarter turn points that axis up,
// where the angles of the slices start.
constexpr float ITEM_TURN = 90.f;

const GameSettingsManager::GameSettingsManager* Settings()
{
    return GameSettingsManager::GameSettingsManager::instance.Get();
}

engine::Color RandomOpaqueColour()
{
    return engine::Color(engine::Random::value(), engine::Random::value(), engine::Random::value(), 1.f);
}

void ShowPrize(const SpinWheelManager::SpinItem& item, const std::string& text)
{
    if (item.prizeText) item.prizeText->SetText(text);
}

engine::RectTransform* Holder(const std::string& name, engine::Transform* parent, float turn)
{
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->transform()->SetLocalEulerAngles(engine::Vector3(0.f, 0.f, turn));
    return rect;
}
} // namespace

void SpinWheelManager::Awake()
{
    coffeeCoinsUnlocked = engine::Engine::Instance().Prefs().GetInt(KEY_EARNED_COFFEE_COIN) == 1;
    UpdatePrices();
}

// The settings, when present, replace the component's own spinRounds here, so a value set before
// Start does not last.
void SpinWheelManager::Start()
{
    if (const auto* settings = Settings()) spinRounds = settings->SpinWheelRounds();
    if (!items.empty()) itemDegree = 360.f / static_cast<float>(items.size());
}

// Prices are worked out again at each enabling, because the openings count, the skill level and
// the coffee coin flag may have changed since the last time.
void SpinWheelManager::OnEnable()
{
    coffeeCoinsUnlocked = engine::Engine::Instance().Prefs().GetInt(KEY_EARNED_COFFEE_COIN) == 1;
    UpdatePrices();
}

// ---- prizes -----------------------------------------------------------------------------------

void SpinWheelManager::UpdatePrices()
{
    const UIManager* ui = UIManager::instance.Get();
    const float openings = static_cast<float>(ui ? ui->GetTimesSpinScreenHasBeenUp() : 0);
    const auto* settings = Settings();
    const float base = settings ? settings->SpinWheelBaseValues() : 1.f;
    float perLevel = 0.f;
    float levels = 0.f;
    if (const SkillsManager* skills = SkillsManager::instance.Get(); skills && skills->betterTips)
    {
        // Level 1 adds nothing; the bonus starts with level 2.
        perLevel = skills->betterTips->amountAddedPerLevel;
        levels = static_cast<float>(skills->betterTips->currentLevel - 1);
    }
    for (SpinItem& item : items)
    {
        // Captured on the first refresh only, so that refresh has to come before anything else
        // changes moneyAdded, such as the bonus multiplier.
        if (!item.m_authoredPrize) item.m_authoredPrize = item.moneyAdded;
        const std::int32_t authored = *item.m_authoredPrize;
        // A slice authored without a prize stays at 0; the amount per opening would otherwise turn
        // it into a winning one.
        if (authored == 0) continue;
        const float scaled = static_cast<float>(engine::Rounding::ToInt(base * static_cast<float>(authored)));
        // Example: authored 10 with base 1.5 gives 15. Two openings add 20 * 2 = 40, and a skill
        // at level 3 with 0.5 per level adds 0.5 * 2 * 20 * 2 = 40, so the slice pays 95. Without
        // any opening the skill term is 0 as well.
        const float grown =
            scaled + PRIZE_PER_OPENING * openings + perLevel * levels * PRIZE_PER_OPENING * openings;
        item.moneyAdded = engine::Rounding::ToInt(grown);
        ShowPrize(item, std::to_string(item.moneyAdded));
    }
    coffeeCoinsUnlocked = engine::Engine::Instance().Prefs().GetInt(KEY_EARNED_COFFEE_COIN) == 1;
    // This has to follow the loop, which has just given the coffee coin slices a scaled amount as
    // if they paid cash; SetCoffeeCoinItems puts them back to 1.
    if (coffeeCoinsUnlocked)
    {
        engine::Log::Info("Coffee Coins Unlocked");
        SetCoffeeCoinItems();
    }
}

// The three coffee coin lists are matched by index and the images set the length of the loop, so
// an icon or price text beyond the last image is left untouched. The prize itself is found by the
// slice's label, independently of these lists.
void SpinWheelManager::SetCoffeeCoinItems()
{
    for (std::size_t i = 0; i < coffeeCoinImages.size(); ++i)
    {
        if (coffeeCoinImages[i]) coffeeCoinImages[i]->SetColor(engine::Color(0.f, 0.f, 0.f, 1.f));
        if (i < coffeeCoinIcons.size() && coffeeCoinIcons[i]) coffeeCoinIcons[i]->SetActive(true);
        if (i < coffeeCoinPriceTexts.size() && coffeeCoinPriceTexts[i])
            coffeeCoinPriceTexts[i]->SetActive(false);
    }
    for (SpinItem& item : items)
        if (item.IsCoffeeCoin()) item.moneyAdded = 1;
}

// Saves the current prices by slice position and then multiplies them. Call it once for each bonus
// round: a second call in a row would save the multiplied cash prices as the originals. Without
// settings the multiplier is 1 and the amounts stay as they are.
void SpinWheelManager::SetPricesToBonusPrices()
{
    const auto* settings = Settings();
    const std::int32_t multiplier = settings ? settings->GetRespinValueMultiplier() : 1;
    originalPrices.assign(items.size(), 0);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        SpinItem& item = items[i];
        if (item.moneyAdded == 0) continue;
        const bool coin = item.IsCoffeeCoin() && coffeeCoinsUnlocked;
        // With a multiplier of 3, a cash slice of 40 is saved as 40 and pays 120, while an
        // unlocked coin slice is saved as 1, pays 3 and shows "3 ".
        originalPrices[i] = coin ? 1 : item.moneyAdded;
        item.moneyAdded *= multiplier;
        if (coin)
        {
            ShowPrize(item, std::to_string(multiplier) + " ");
            // The text of a coin slice may have been hidden in favour of its icon, so it is shown
            // here to make the multiplier visible; SetPricesBack hides it again.
            if (item.prizeText) item.prizeText->gameObject()->SetActive(true);
        }
        else
            ShowPrize(item, std::to_string(item.moneyAdded));
    }
    m_bonusPricesSet = true;
}

void SpinWheelManager::SetPricesBack()
{
    // Before the first bonus round nothing has been saved, and the current prices stay.
    if (!m_bonusPricesSet) return;
    // Both sizes bound the loop because slices may have been added or removed since the prices
    // were saved.
    for (std::size_t i = 0; i < items.size() && i < originalPrices.size(); ++i)
    {
        SpinItem& item = items[i];
        item.moneyAdded = originalPrices[i];
        ShowPrize(item, std::to_string(item.moneyAdded));
        if (item.IsCoffeeCoin() && coffeeCoinsUnlocked && item.prizeText)
            item.prizeText->gameObject()->SetActive(false);
    }
}

// ---- turning ----------------------------------------------------------------------------------

int SpinWheelManager::PickSlice(int r) const
{
    if (items.empty()) return -1;
    // The sum is 64 bits wide, so large 32-bit chances cannot overflow it.
    std::int64_t sum = 0;
    for (const SpinItem& item : items)
        sum += item.chance > 0 ? item.chance : 0;
    // Without any positive chance every slice counts once, as the editing tool treats it.
    const bool even = sum == 0;
    if (even) sum = static_cast<std::int64_t>(items.size());
    // Scales the chances to fill the 1000 draws. Chances 1, 2 and 1 give a share of 250 and
    // running sums of 250, 750 and 1000: draws 0 to 249 win slice 0, 250 to 749 slice 1 and the
    // rest slice 2.
    const float share = static_cast<float>(DRAWS) / static_cast<float>(sum);
    float running = 0.f;
    int last = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const int chance = even ? 1 : (items[i].chance > 0 ? items[i].chance : 0);
        // Skipped before last is updated, so a slice without a chance cannot win through the
        // fallback return either.
        if (chance == 0) continue;
        running += static_cast<float>(chance) * share;
        last = static_cast<int>(i);
        if (running > static_cast<float>(r)) return last;
    }
    // A running sum a rounding short of the draw lands on the last slice that can win.
    return last;
}

void SpinWheelManager::OnSpinButtonClick()
{
    engine::Log::Info("Click");
    if (!IsWheelSpinning()) Spin();
}

// Checks the setup, draws the winner and resets the turning state; a failed check only logs and
// leaves the state and the button as they were. It does not look at whether the wheel is already
// turning, which is OnSpinButtonClick's task, so a direct call during a spin starts over with a
// new draw.
void SpinWheelManager::Spin()
{
    if (static_cast<int>(items.size()) < MIN_ITEMS)
    {
        engine::Log::Error("Minimum Items Count Is 3.");
        return;
    }
    if (spinRounds < MIN_ROUNDS)
    {
        engine::Log::Error("Minimum Spin Count Is 3.");
        return;
    }
    // Both speeds must be above 0: Update needs spinSpeed to complete rounds, and with
    // minSpinSpeed at 0 the wheel would creep ever slower towards its target. The negated form
    // rejects NaN too.
    if (!(spinSpeed > 0.f) || !(minSpinSpeed > 0.f))
    {
        engine::Log::Error("Negative speed or 0 value will not work.");
        return;
    }
    // Computed again because the slices may have changed since Start.
    itemDegree = 360.f / static_cast<float>(items.size());
    if (startButton) startButton->SetInteractable(false);
    mSpinCount = 0;
    rotationSpin = 0.f;
    selectedItem = PickSlice(engine::Random::Range(0, DRAWS));
    tickSFXPlayed = false;
    isSpinning = true;
    isSpinningFianl = false;
    // The half slice aims at the middle of the winner. With 8 slices of 45 degrees and slice 2
    // drawn, the wheel stops at -45 * 2.5 = -112.5.
    finalRotation = -itemDegree * (static_cast<float>(selectedItem) + 0.5f);
}

void SpinWheelManager::Update()
{
    if (isSpinning)
    {
        rotationSpin -= spinSpeed * engine::Time::deltaTime();
        if (rotationSpin <= -360.f)
        {
            rotationSpin += 360.f;
            ++mSpinCount;
            // With 7 rounds the constant phase ends after 5. The angle is set to exactly 0 so that
            // the slowing phase starts with none of its distance covered, and its first step comes
            // in the next frame.
            if (mSpinCount == spinRounds - 2)
            {
                rotationSpin = 0.f;
                isSpinning = false;
                isSpinningFianl = true;
                mFinalSpinSpeed = spinSpeed;
            }
        }
        SetWheelRotation();
        AdjustHandleRotation();
        return;
    }
    if (!isSpinningFianl) return;
    // The share of the slowing distance already travelled, which is two full rounds plus the way
    // to finalRotation. With 7 rounds and a target of -112.5 it starts at (-720 + 720 - 0) / 832.5
    // = 0 and reaches (0 + 720 + 112.5) / 832.5 = 1 at the target.
    const float covered = (static_cast<float>(mSpinCount - spinRounds) * 360.f + 720.f - rotationSpin) /
                          (720.f - finalRotation);
    // Falls in a straight line with the distance covered: at speeds 400 and 40, halfway gives 220.
    // It is still about minSpinSpeed at the target, so the wheel does arrive.
    mFinalSpinSpeed = minSpinSpeed + (spinSpeed - minSpinSpeed) * (1.f - covered);
    const TimeManager* clock = TimeManager::instance.Get();
    rotationSpin -= mFinalSpinSpeed * (clock ? clock->deltaTime : engine::Time::deltaTime());
    // Once the last round is counted the angle no longer wraps, so it can run down to
    // finalRotation.
    if (mSpinCount < spinRounds && rotationSpin <= -360.f)
    {
        rotationSpin += 360.f;
        ++mSpinCount;
    }
    const bool stopped = mSpinCount == spinRounds && rotationSpin <= finalRotation;
    SetWheelRotation();
    if (handle) AdjustHandleRotation();
    if (stopped)
    {
        // Cleared before the call, so that an override of OnFinishedSpin sees IsWheelSpinning as
        // false and can start another spin.
        isSpinningFianl = false;
        OnFinishedSpin();
    }
}

// Keeps the wheel's own x tilt and sets y to 0. Without a wheel the turning state still advances
// and the spin still finishes.
void SpinWheelManager::SetWheelRotation()
{
    if (!wheel) return;
    const float dir = reverseWheelRotation ? -1.f : 1.f;
    wheel->SetLocalEulerAngles(engine::Vector3(wheel->localEulerAngles().x, 0.f, dir * rotationSpin));
}

// Swings the handle once per slice: up to 45 degrees over the first quarter of the slice, back to
// 0 over the second, and at rest for the remaining half. As a spin ends in the middle of a slice,
// the handle comes to rest at 0.
void SpinWheelManager::AdjustHandleRotation()
{
    if (!handle || itemDegree <= 0.f) return;
    const float d = itemDegree;
    const float quarter = d / 4.f;
    const float hdir = reverseHandleRotation ? -1.f : 1.f;
    // The distance travelled into the current slice, from 0 up to but not including d. fmod keeps
    // the sign of rotationSpin, which is never above 0 during a spin, hence the minus: at -100
    // with 45 degree slices it gives 10.
    float m = -std::fmod(rotationSpin, -d);
    if (m > d / 2.f)
    {
        m = d / 2.f;
        // The second half of a slice arms the tick for the next one, so a slice ticks at most once
        // however many frames it lasts.
        tickSFXPlayed = false;
    }
    if (m > quarter)
    {
        // For 45 degree slices a quarter is 11.25: at 16.875 the handle is halfway back at 22.5
        // degrees, and at 22.5 it is at 0.
        handle->SetLocalEulerAngles(
            engine::Vector3(0.f, 0.f, hdir * (HANDLE_ANGLE - HANDLE_ANGLE * (m - quarter) / quarter)));
        return;
    }
    handle->SetLocalEulerAngles(engine::Vector3(0.f, 0.f, hdir * HANDLE_ANGLE * m / quarter));
    if (tickSFXPlayed) return;
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (beepAudio && manager && manager->soundEnabled) beepAudio->Play();
    if (auto* haptics = VTCore::Zirodadu::Haptics(); haptics && manager && manager->hapticsEnabled)
        if (const auto* settings = Settings(); settings && settings->HapticsSpinWheel())
            haptics->Trigger(VTHaptics::HapticsManager::HapticType::LIGHT);
    // Set even when sound and haptics are off, so switching them on in the middle of a slice gives
    // no late tick.
    tickSFXPlayed = true;
}

void SpinWheelManager::OnFinishedSpin()
{
    // The index is checked again because slices may have been removed while the wheel turned; an
    // invalid one is logged without a label.
    const bool valid = selectedItem >= 0 && selectedItem < static_cast<int>(items.size());
    const std::string label = valid ? items[static_cast<std::size_t>(selectedItem)].text : std::string();
    if (label.empty())
        engine::Log::Info("You have won, item : ", selectedItem);
    else
        engine::Log::Info("You have won, item : ", selectedItem, " ( ", label, " )");
    if (happyParticle) happyParticle->Play();
    if (startButton) startButton->SetInteractable(true);
    if (winAudio) winAudio->Play();
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->cashEarned, 1.f, SOUND_CHANNEL, 1.f);
}

// ---- editing tool -----------------------------------------------------------------------------

void SpinWheelManager::ResetRotation()
{
    rotationSpin = 0.f;
    SetWheelRotation();
}

// The new slice does not necessarily stay last, since AutoGenerateSpin shuffles the list.
void SpinWheelManager::AddSlice(const std::string& text, std::shared_ptr<const engine::Sprite> icon,
                                int chance, engine::Color color)
{
    SpinItem item;
    item.text = text;
    item.icon = std::move(icon);
    item.chance = chance;
    item.color = color;
    items.push_back(std::move(item));
    ResetRotation();
    AutoGenerateSpin();
}

void SpinWheelManager::RemoveSlice(int index)
{
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    items.erase(items.begin() + index);
    ResetRotation();
    AutoGenerateSpin();
}

// Borrows the icon of a random existing slice; with an empty list it stays null and
// AutoGenerateSpin draws circleSprite in its place.
void SpinWheelManager::TestAddRandomSlice()
{
    std::shared_ptr<const engine::Sprite> icon;
    if (!items.empty())
        icon = items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))].icon;
    AddSlice("test" + std::to_string(engine::Random::Range(0, DRAWS)), std::move(icon), 1,
             RandomOpaqueColour());
}

void SpinWheelManager::TestRemoveLastSlice()
{
    if (!items.empty()) RemoveSlice(static_cast<int>(items.size()) - 1);
}

void SpinWheelManager::SetRectSize(engine::RectTransform* rect, float width, float height)
{
    if (rect) rect->SetSizeDelta(engine::Vector2(width, height));
}

// Shuffles the slices, checks them and rebuilds the graphics under autoGenerateParent. The shuffle
// comes first and remains even when a check fails, so indices kept elsewhere, such as selectedItem
// or the positions in originalPrices, may then mean other slices. The checks come before the old
// graphics are destroyed, so a failure leaves those standing.
void SpinWheelManager::AutoGenerateSpin()
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1],
                  items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    if (static_cast<int>(items.size()) < MIN_ITEMS)
    {
        engine::Log::Error("Minimum Items Count Is 3.");
        return;
    }
    bool anyChance = false;
    for (SpinItem& item : items)
    {
        if (item.chance < 0)
        {
            engine::Log::Error("Items chance can't be negative.");
            return;
        }
        anyChance = anyChance || item.chance > 0;
        // With authored colours, a fully transparent one is made opaque so the slice can be seen.
        if (!randomColor && item.color.a == 0.f) item.color.a = 1.f;
    }
    // Writes the even chances into the slices themselves, which gives the same odds PickSlice
    // would use for all zeros.
    if (!anyChance)
        for (SpinItem& item : items)
            item.chance = 1;
    if (!autoGenerateParent) return;

    engine::Engine& engine = engine::Engine::Instance();
    // Goes from the last child to the first, because each destroyed child would shift the indices
    // of those after it.
    for (int i = autoGenerateParent->childCount() - 1; i >= 0; --i)
        engine.DestroyImmediate(autoGenerateParent->GetChild(i)->gameObject());
    const int count = static_cast<int>(items.size());
    itemDegree = 360.f / static_cast<float>(count);

    engine::Transform* slices = Holder("slices", autoGenerateParent.Get(), 0.f)->transform();
    engine::Transform* spaces =
        hasItemSpace ? Holder("spaces", autoGenerateParent.Get(), 0.f)->transform() : nullptr;
    engine::Transform* pins = Holder("pins", autoGenerateParent.Get(), 0.f)->transform();
    engine::Transform* contents =
        generateItemsContent ? Holder("items", autoGenerateParent.Get(), 0.f)->transform() : nullptr;
    for (int i = 0; i < count; ++i)
    {
        SpinItem& item = items[static_cast<std::size_t>(i)];
        const std::string index = std::to_string(i);
        const float at = static_cast<float>(i) * itemDegree;

        // Slice i lies between i and i + 1 slice widths from the top: the image is turned to the
        // far edge and its fill covers one width. Spaces and pins stand on the near edge at i
        // widths.
        engine::RectTransform* slice =
            Holder("slice " + index, slices, static_cast<float>(i + 1) * itemDegree);
        SetRectSize(slice, SLICE_SIZE, SLICE_SIZE);
        auto* sliceImage = slice->gameObject()->AddComponent<engine::Image>();
        sliceImage->SetSprite(circleSprite);
        sliceImage->SetType(engine::Image::Type::Filled);
        sliceImage->SetFillMethod(engine::Image::FillMethod::Radial360);
        sliceImage->SetFillOrigin(2); // the top
        sliceImage->SetFillAmount(1.f / static_cast<float>(count));
        sliceImage->SetColor(randomColor ? RandomOpaqueColour() : item.color);

        if (spaces)
        {
            engine::RectTransform* space = Holder("space " + index, spaces, at);
            // With the pivot at the middle of its lower edge, the bar turns about the wheel's
            // centre and reaches outwards.
            space->SetPivot(engine::Vector2(0.5f, 0.f));
            SetRectSize(space, spaceSize, SPACE_LENGTH);
            space->gameObject()->AddComponent<engine::Image>()->SetColor(spaceColor);
        }

        engine::RectTransform* pin = Holder("pin " + index, pins, at);
        // The holder turns at the centre and the image sits 255 units up inside it, which places
        // the pin on the rim without any trigonometry.
        engine::RectTransform* pinImage = engine::RectTransform::Create("image", pin->transform());
        SetRectSize(pinImage, PIN_SIZE, PIN_SIZE);
        pinImage->SetAnchoredPosition(engine::Vector2(0.f, PIN_DISTANCE));
        pinImage->gameObject()->AddComponent<engine::Image>()->SetSprite(pinSprite);

        if (!contents) continue;
        // The half slice centres the contents. With 8 slices, slice 2 is turned by 90 + 112.5 =
        // 202.5, and the stop at -112.5 brings it back to 90, pointing straight up.
        engine::RectTransform* holder =
            Holder("item " + index, contents, ITEM_TURN + (static_cast<float>(i) + 0.5f) * itemDegree);
        if (generateItemsText)
        {
            engine::RectTransform* label =
                engine::RectTransform::Create("item text " + index, holder->transform());
            SetRectSize(label, textSize.x, textSize.y);
            label->SetAnchoredPosition(engine::Vector2(itemsTextPosition + localTextPos.x, localTextPos.y));
            auto* text = label->gameObject()->AddComponent<engine::Text>();
            text->SetColor(itemsTextColor);
            text->SetAlignment(itemsTextAlignment);
            text->SetFontSize(itemsTextSize);
            text->SetText(item.text);
        }
        if (generateItemsIcon)
        {
            engine::RectTransform* icon =
                engine::RectTransform::Create("item icon " + index, holder->transform());
            SetRectSize(icon, itemsIconSize, itemsIconSize);
            icon->SetAnchoredPosition(engine::Vector2(itemsIconPosition, 0.f));
            icon->gameObject()->AddComponent<engine::Image>()->SetSprite(item.icon ? item.icon
                                                                                   : circleSprite);
        }
    }
}

} // namespace Tazzaroll
