/*
 * Sells the van's decoration steps in order and plays a short camera sequence for each purchase.
 * TryPurchaseOption takes coins or asks for a video; both ways lead to PurchasedOptionSuccessful,
 * which stores the choice, starts the sequence and moves the step counter on. The preference store
 * holds the lasting progress, a counter of bought steps and one choice per step, from which Awake
 * restores the van. The m_sequence fields describe the purchase being shown, so that OnDisable can
 * finish it if the screen closes midway.
 */
#include "game/meta/VanDecorationMetaController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/GameEventManager.h"
#include "game/meta/MetaSounds.h"
#include "game/meta/UpgradeVanOption.h"
#include "game/progression/RVManager.h"
#include "game/quests/QuestsManager.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/UIManager.h"
#include "services/audio/AudioSoundList.h"

#include <string>

namespace Tazzaroll
{

engine::Ref<VanDecorationMetaController> VanDecorationMetaController::instance;

namespace
{
// The comma expression registers a hook that clears the static instance on an engine reset, and
// then yields true to initialize the constant.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { VanDecorationMetaController::instance = nullptr; }), true);

// The camera shows the bare spot for 1 second, then the new part for 2 more, so the choices return
// about 3 seconds after a purchase.
constexpr float SHOW_CAMERA_SECONDS = 1.f;
constexpr float SHOW_DECORATION_SECONDS = 2.f;

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

bool ExclusiveVideoOn()
{
    // Without a settings manager the video counts as on, so the exclusive choice is then offered
    // for a video and not for coins.
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    return !settings || settings->RvExclusiveItemEnabled();
}

// Step 4 is stored under the prefix followed by "4". Changing this form would lose the choices
// players have already stored.
std::string ChoiceKey(int step)
{
    return VanDecorationMetaController::KEY_CHOICE_PREFIX + std::to_string(step);
}

// The per-step lists are filled separately from the options and may be shorter; a step without an
// entry gives null instead of an access out of range.
template <typename T> T* At(const std::vector<engine::Ref<T>>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}
} // namespace

void VanDecorationMetaController::Awake()
{
    (void)s_resetRegistered;
    instance = this;
    IVanScreen::Install(this, this);
    RVManager::InstallReceiver(RVManager::RVType::VanDecorationExclusiveRV, this, this);
    Initialize();
}

void VanDecorationMetaController::OnDestroy()
{
    // Cleared only if it still points here, so that destroying an older controller does not remove
    // a newer one.
    if (instance.Get() == this) instance = nullptr;
    IVanScreen::Uninstall(this);
    RVManager::UninstallReceiver(RVManager::RVType::VanDecorationExclusiveRV, this);
}

void VanDecorationMetaController::Initialize()
{
    LoadPreviousDecorations();
    // The counter equals the number of steps once all are bought, and no choices are left to show.
    if (GetCurrentOption() >= StepCount())
    {
        Show(decorationChoices, false);
        return;
    }
    ShowNextDecorationOptions();
    Show(decorationChoices, true);
    initialized = true;
}

void VanDecorationMetaController::LoadPreviousDecorations()
{
    // The counter is also the first step not yet bought: a value of 3 restores steps 0, 1 and 2.
    const int bought = GetCurrentOption();
    engine::Log::Debug("Van decoration: ", bought, " bought steps restored");
    for (int step = 0; step < bought; ++step)
        SetChoiceDecoration(step, Prefs().GetInt(ChoiceKey(step)));
}

int VanDecorationMetaController::GetCurrentOption() const
{
    return Prefs().GetInt(KEY_CURRENT_OPTION);
}

void VanDecorationMetaController::ShowNextDecorationOptions()
{
    const int step = GetCurrentOption();
    if (step < 0 || step >= StepCount()) return;
    if (const auto& option = _upgradeVanOptions[step])
    {
        // The order must match choiceImages, which holds cheap, expensive and exclusive under the
        // indices 0, 1 and 2.
        const engine::Ref<engine::Image>* images[] = {&cheapOptionButtonImage, &expensiveOptionButtonImage,
                                                      &rvOptionButtonImage};
        for (int choice = 0; choice < 3; ++choice)
            if (engine::Image* image = images[choice]->Get()) image->SetSprite(option->choiceImages[choice]);
    }
    SetPrices();
}

void VanDecorationMetaController::SetPrices()
{
    const int step = GetCurrentOption();
    // Prices rise with the step: step 0 costs 2, 4 or 6 coins, step 3 costs 8, 16 or 24.
    cheapOptionPrice = 2 * step + 2;
    expensiveOptionPrice = 4 * step + 4;
    exclusiveOptionPrice = 6 * step + 6;
    if (cheapOptionPriceText) cheapOptionPriceText->SetText(std::to_string(cheapOptionPrice));
    if (expensiveOptionPriceText) expensiveOptionPriceText->SetText(std::to_string(expensiveOptionPrice));
    if (exclusiveOptionPriceText) exclusiveOptionPriceText->SetText(std::to_string(exclusiveOptionPrice));
    CheckEnoughCoins();
}

int VanDecorationMetaController::Coins() const
{
    return coffeeCoins ? coffeeCoins->Value() : 0;
}

void VanDecorationMetaController::CheckEnoughCoins()
{
    if (!GameManagerInGame::instance) return;
    const bool enough[] = {Coins() >= cheapOptionPrice, Coins() >= expensiveOptionPrice, true};
    for (int choice = 0; choice < 3; ++choice)
        if (engine::Animator* anim = buttonAnims[choice].Get())
            anim->SetBool(ANIM_ENOUGH_CASH, enough[choice]);
}

void VanDecorationMetaController::OnEnable()
{
    // Exactly one of the two exclusive buttons is shown, matching the branch that
    // TryPurchaseOption takes for this choice.
    const bool video = ExclusiveVideoOn();
    Show(exlusiveItemRVButton, video);
    Show(exlusiveItemPaymentButton, !video);
    CheckEnoughCoins();
}

bool VanDecorationMetaController::GetOptionAvailable()
{
    // The question may come before Awake has run, when the prices are still 0.
    if (!initialized) Initialize();
    // Must come before the coin check: Initialize sets no prices when all steps are bought, and a
    // price of 0 would count as affordable.
    if (GetCurrentOption() >= StepCount()) return false;
    return Coins() >= cheapOptionPrice || Coins() >= expensiveOptionPrice || Coins() >= exclusiveOptionPrice;
}

// Checks and takes in one call. On false the coins are unchanged and the purchase must not go on.
bool VanDecorationMetaController::TakeCoins(int price)
{
    if (!coffeeCoins || coffeeCoins->Value() < price) return false;
    coffeeCoins->SetValue(coffeeCoins->Value() - price);
    return true;
}

void VanDecorationMetaController::TryPurchaseOption(int optionNo)
{
    switch (optionNo)
    {
    case CHEAP:
    {
        // Kept before the purchase, so that the event reports the price that was paid.
        const int price = cheapOptionPrice;
        if (!TakeCoins(price)) return;
        PurchasedOptionSuccessful(CHEAP);
        if (Events::GameEventManager* events = Events::GameEventManager::instance.Get())
        {
            const std::string item = _upgradeVanOptions.empty() || !_upgradeVanOptions[0]
                                         ? std::string()
                                         : _upgradeVanOptions[0]->ToString();
            events->SendUpgradedVanEvent(price, GetCurrentOption(), item);
        }
        break;
    }
    case EXPENSIVE:
        if (TakeCoins(expensiveOptionPrice)) PurchasedOptionSuccessful(EXPENSIVE);
        break;
    case EXCLUSIVE:
        // With the video on, nothing is bought here. The purchase follows when RVRewarded arrives,
        // and does not happen if it never does.
        if (ExclusiveVideoOn())
            TryPurchaseRVOption();
        else if (TakeCoins(exclusiveOptionPrice))
            PurchasedOptionSuccessful(EXCLUSIVE);
        break;
    default:
        break;
    }
}

void VanDecorationMetaController::TryPurchaseRVOption()
{
    if (RVManager* videos = RVManager::instance.Get()) videos->RVDecorationUpgradeClicked();
}

void VanDecorationMetaController::PurchaseRVOptionSuccess()
{
    PurchasedOptionSuccessful(EXCLUSIVE);
}

void VanDecorationMetaController::PurchasedOptionSuccessful(int optionNo)
{
    const int step = GetCurrentOption();
    // Past the last step there is nothing to buy (a late video reward cannot add a step).
    if (step >= StepCount()) return;
    // Stored before the counter moves, since LoadPreviousDecorations expects a choice for each
    // step below the counter.
    Prefs().SetInt(ChoiceKey(step), optionNo);
    PurchaseOptionSequence(step, optionNo);
    // Moved on without waiting for the sequence, so the purchase counts even if the show is cut
    // short. It also makes the ShowNextDecorationOptions call at the end of the sequence offer the
    // following step.
    Prefs().SetInt(KEY_CURRENT_OPTION, step + 1);
    MetaSounds::Play(&VTAudio::AudioSoundList::vanUpgrade);
    const auto& option = _upgradeVanOptions[step];
    engine::Log::Info("Van decoration bought: step ", step, " (", option ? option->name : std::string(),
                      "), choice ", optionNo);
}

void VanDecorationMetaController::PurchaseOptionSequence(int currentOption, int optionNo)
{
    StartCoroutine(PurchaseSequence(currentOption, optionNo));
}

engine::Routine VanDecorationMetaController::PurchaseSequence(int currentOption, int optionNo)
{
    // Noted before the first wait, because OnDisable relies on both fields to complete a sequence
    // that is cut off.
    m_sequenceStep = currentOption;
    m_sequenceChoice = optionNo;
    // Hidden with the choices, so that neither leaving nor another purchase is offered while the
    // sequence plays.
    Show(backButton, false);
    if (QuestsManager* quests = QuestsManager::instance.Get()) quests->SetVanDecoration();
    Show(decorationChoices, false);
    Show(defaultCam, false);
    engine::GameObject* stepCamera = At(unlockedDecorCameras, currentOption);
    if (stepCamera) stepCamera->SetActive(true);
    co_yield engine::WaitForSeconds{SHOW_CAMERA_SECONDS};
    if (ParticleManager* effects = ParticleManager::instance.Get())
        effects->SpawnUnlockedDecorationConfetti(At(unlockedDecorConfettiSpawnPos, currentOption));
    SetChoiceDecoration(currentOption, optionNo);
    // The part is on the van now, so OnDisable must not put it on again. The step stays set, as
    // the cameras and buttons still have to be restored.
    m_sequenceChoice = -1;
    co_yield engine::WaitForSeconds{SHOW_DECORATION_SECONDS};
    EndPurchaseSequence(currentOption);
}

void VanDecorationMetaController::EndPurchaseSequence(int currentOption)
{
    // Both fields go back to -1 first, so a later OnDisable finds nothing to finish.
    m_sequenceStep = -1;
    m_sequenceChoice = -1;
    if (engine::GameObject* camera = At(unlockedDecorCameras, currentOption)) camera->SetActive(false);
    Show(defaultCam, true);
    // With five steps, the end of step 3 brings up the choices of step 4, while the end of step 4
    // brings back only the camera and the back button.
    if (currentOption < StepCount() - 1)
    {
        ShowNextDecorationOptions();
        Show(decorationChoices, true);
        Show(backButton, true);
        CheckEnoughCoins();
    }
    else
        Show(backButton, true);
}

void VanDecorationMetaController::OnDisable()
{
    // The screen closed under a playing sequence (its routine stops with it): the bought part goes
    // on the van at once and the screen is left as the sequence would have left it, rather than
    // with the step's camera on and no choices.
    if (m_sequenceStep < 0) return;
    // A choice of -1 with a step still set means the sequence was stopped during its second wait,
    // after the part had been put on.
    if (m_sequenceChoice >= 0) SetChoiceDecoration(m_sequenceStep, m_sequenceChoice);
    EndPurchaseSequence(m_sequenceStep);
}

// Runs the action that puts one choice on the van, both for restored and for new purchases. A step
// without events, an unknown choice or an empty action changes nothing.
void VanDecorationMetaController::SetChoiceDecoration(int decorationNum, int choiceNo)
{
    if (decorationNum < 0 || decorationNum >= static_cast<int>(_decorationSettingEvents.size())) return;
    const DecorationSettingEvents& events = _decorationSettingEvents[decorationNum];
    const std::function<void()>* action = choiceNo == CHEAP       ? &events.cheapOptionSetUp
                                          : choiceNo == EXPENSIVE ? &events.expensiveOptionSetUp
                                          : choiceNo == EXCLUSIVE ? &events.rvOptionSetUp
                                                                  : nullptr;
    if (action && *action) (*action)();
}

void VanDecorationMetaController::CloseMetaUI()
{
    MetaSounds::Play(&VTAudio::AudioSoundList::buttonNeutral);
    if (UIManager* ui = UIManager::instance.Get()) ui->CloseVanDecorationMeta();
}

void VanDecorationMetaController::OpenMetaUI()
{
    Show(metaUI, true);
}

} // namespace Tazzaroll
