#include "app/BootScene.h"

#include "app/AdPopUpPrefabs.h"
#include "app/CafeScene.h"
#include "app/FullScreenFadePopUpPrefab.h"
#include "app/MarketPopUpPrefabs.h"
#include "app/OfflineEarningsPopUpPrefab.h"
#include "app/SceneUi.h"
#include "app/StandInStore.h"

#include "ads/popups/AdsInterface.h"
#include "core/boot/Bootstrap.h"
#include "core/boot/SplashScreenInterface.h"
#include "core/gamecore/VTLoadScreen.h"
#include "core/input/CoreInputInterface.h"
#include "core/progress/GameCoreInterface.h"
#include "core/save/project/ProjectSaveDataInterface.h"
#include "core/stats/LowEndDeviceTestSuite.h"
#include "core/ui/CorePopupTemplates.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopUpForceConnection.h"
#include "core/ui/PopUpInfo.h"
#include "core/ui/PopupForceUpgrade.h"
#include "core/ui/PopupTemplateParts.h"
#include "core/ui/VantoroCanvas.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/glue/LocalisationKeys.h"
#include "game/glue/ProjectSceneRoot.h"
#include "game/leaderboard/RandomAINameManager.h"
#include "game/ui/StoreButtons.h"
#include "game/ui/StorePurchaseGrants.h"
#include "market/MarketInterface.h"
#include "platform/consent/SharedPreferences.h"
#include "platform/geo/GeoSdk.h"
#include "platform/haptics/GameView.h"
#include "platform/plugins/CorePlugins.h"
#include "services/audio/AudioInterface.h"
#include "services/audio/AudioSoundList.h"
#include "services/levels/GameServerInterface.h"
#include "services/levels/LevelScenes.h"
#include "services/localisation/UITextLookup.h"
#include "services/rating/RatePopUpTemplate.h"
#include "services/rating/RatingInterface.h"
#include "services/screens/GameScreens.h"
#include "toolkit/tournaments/TournamentManagerBase.h"

#include <memory>

namespace tazzaroll::app
{
namespace
{
constexpr const char* kRewardCurrency = "coffee_coins";
constexpr float kMutedVolume = -80.f;
// Above the game scenes' canvases (their windows sort up to 9, the tutorial and the flying icons
// at 10), so that a popup lies over the window that opened it.
// The popups are laid out for a phone screen of this size and scaled to the screen.

void ScaleWithScreen(engine::Canvas& canvas)
{
    auto* scaler = canvas.gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(SceneUi::REFERENCE_RESOLUTION);
}

engine::GameObject* Inactive(const char* name, engine::Transform* parent = nullptr)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

constexpr int kFirstDishChannel = 5;
constexpr int kLastDishChannel = 22;

// The game's mixer: music and sound effects under the master, with the four snapshots the audio
// manager switches between.
VTAudio::AudioInterface* BuildAudio(engine::GameObject& boot)
{
    auto mixer = engine::AudioMixer::Create("GameMixer");
    mixer->AddGroup("Music");
    mixer->AddGroup("SFX");
    // The café's own channels follow the sound-effect channel 2: ambience 3, the sale 4, then
    // one per dish kind (the stations' channels plus 2), all switched with the effects.
    mixer->AddGroup("Ambience", "Master/SFX");
    mixer->AddGroup("Money In", "Master/SFX");
    for (int channel = kFirstDishChannel; channel <= kLastDishChannel; ++channel)
        mixer->AddGroup("Dish " + std::to_string(channel), "Master/SFX");
    auto all = mixer->AddSnapshot("All");
    auto none = mixer->AddSnapshot("None");
    auto music = mixer->AddSnapshot("Music");
    auto sfx = mixer->AddSnapshot("SFX");
    for (const auto& snapshot : {none, sfx})
        snapshot->SetGroupVolume("Master/Music", kMutedVolume);
    for (const auto& snapshot : {none, music})
        snapshot->SetGroupVolume("Master/SFX", kMutedVolume);
    return boot.AddComponent<VTAudio::AudioInterface>(mixer, all, none, music, sfx,
                                                      std::make_shared<VTAudio::AudioSoundList>());
}

// The forced-upgrade popup: title, body and the upgrade button. Built with the scene, before the
// localisation service exists, so its texts are looked up by each copy.
engine::GameObject* BuildForceUpgradePopUp(engine::Transform* parent)
{
    using namespace VTCore::PopupTemplateParts;
    using engine::Vector2;
    using Keys = Tazzaroll::LocalisationKeys;
    engine::GameObject* root = engine::RectTransform::Create("PopupForceUpgrade", parent)->gameObject();
    engine::Transform* panel = Frame(*root);
    root->AddComponent<VTServer::PopupForceUpgrade>();
    const auto localised = [](engine::Text* text, const char* key)
    { text->gameObject()->AddComponent<VTLocalisation::UITextLookup>(key); };
    localised(Label("Title", panel, Vector2(780.f, 120.f), Vector2(0.f, 220.f), Keys::ForceUpgrade_Title, 56),
              Keys::ForceUpgrade_Title);
    localised(
        Label("BodyText", panel, Vector2(780.f, 240.f), Vector2(0.f, 40.f), Keys::ForceUpgrade_Body, 44),
        Keys::ForceUpgrade_Body);
    // A copy shares the template's listeners, so the button asks the popup on screen (the
    // template itself is never active).
    engine::Button* upgrade =
        Button("UpgradeButton", panel, Vector2(420.f, 140.f), Vector2(0.f, -190.f), Keys::ForceUpgrade_Button,
               []
               {
                   if (auto* shown = engine::FindObjectOfType<VTServer::PopupForceUpgrade>())
                       shown->OnUpgradePressed();
               });
    localised(upgrade->gameObject()->GetComponentInChildren<engine::Text>(true), Keys::ForceUpgrade_Button);
    AddTransitions(*root);
    return root;
}

void BuildBootScene(engine::Scene)
{
    // The core canvas; the splash keeps its root across scene changes. Its popups, splash and
    // loading screen lie above every canvas of the game's scenes, which would take their touches.
    engine::GameObject* uiRoot = engine::GameObject::Create("CoreUI");
    auto* coreCanvas = engine::RectTransform::Create("CoreCanvas", uiRoot->transform())
                           ->gameObject()
                           ->AddComponent<engine::Canvas>();
    coreCanvas->SetSortingOrder(SceneUi::SortingOrder::CORE_CANVAS);
    ScaleWithScreen(*coreCanvas);

    // Templates sit under an inactive holder, so that only their copies run.
    engine::GameObject* templates = Inactive("Templates");
    engine::GameObject* loadingScreen =
        engine::RectTransform::Create("LoadingScreen", templates->transform())->gameObject();
    auto* label = engine::RectTransform::Create("Label", loadingScreen->transform())
                      ->gameObject()
                      ->AddComponent<engine::Text>();
    loadingScreen->AddComponent<VTGameCore::VTLoadScreen>()->m_loadingText = label;

    // The boot object wakes once every component and value is in place; the boot object itself
    // comes last so that its interfaces have woken first.
    engine::GameObject* boot = Inactive("Bootstrap");
    auto* coreUI = boot->AddComponent<VTCore::CoreUIInterface>();
    coreUI->m_canvas = coreCanvas;
    coreUI->m_prefabInfoPopUp = VTCore::CorePopupTemplates::INFO_POPUP_PATH;
    coreUI->m_prefabForceConnectionPopUp = VTCore::CorePopupTemplates::FORCE_CONNECTION_POPUP_PATH;

    auto* input = boot->AddComponent<VTCore::CoreInputInterface>();
    input->m_maxFingerCount = 1;
    input->m_stopInputDuringAds = true;
    input->AddPopUpToStopInput<VTCore::PopUpInfo>();
    input->AddPopUpToStopInput<VTCore::Network::PopUpForceConnection>();

    // The levels may come from the backend, so its level documents are registered.
    auto* serverInterface = boot->AddComponent<VTGameCore::GameServerInterface>();
    // The backend may demand an update at any time, so this template stays with the boot object.
    engine::GameObject* bootTemplates = Inactive("BootTemplates", boot->transform());
    serverInterface->m_prefabForceUpgradePopUp = BuildForceUpgradePopUp(bootTemplates->transform());
    auto* saveData = boot->AddComponent<Tazzaroll::ProjectSaveDataInterface>();
    auto* audio = BuildAudio(*boot);

    auto* gameCore = boot->AddComponent<VTGameCore::GameCoreInterface>();
    gameCore->SetLoadingScreenTemplate(loadingScreen);
    gameCore->SetGameRewardCurrencyID(kRewardCurrency);
    gameCore->SetBankType(VTGameCore::BankType::LOCAL_BANK);
    gameCore->SetGameCurrencies({kRewardCurrency});

    auto* splash = boot->AddComponent<VTCore::SplashScreen::SplashScreenInterface>();
    splash->m_mainSceneName = kMainScene;
    splash->m_splashLength = 2.0f;
    splash->m_splashScreenPrefab = VTCore::CorePopupTemplates::SPLASH_PATH;
    splash->m_waitForCanvasOverride = true;

    auto* rating = boot->AddComponent<VTRating::RatingInterface>();
    rating->m_prefabRatingPopUp = VTRating::RatePopUpTemplate::PATH;

    // The ad pop-ups come from their prefabs; the native view stays with the boot object.
    auto* ads = boot->AddComponent<VTAds::AdsInterface>();
    ads->m_prefabRewardAdBlocker = Tazzaroll::AdPopUpPrefabs::REWARD_AD_BLOCKER_PATH;
    ads->m_prefabInterstitialClear = Tazzaroll::AdPopUpPrefabs::INTERSTITIAL_CLEAR_PATH;
    ads->m_prefabBannerBackground = Tazzaroll::AdPopUpPrefabs::BANNER_BACKGROUND_PATH;
    ads->m_prefabAdBreakPopup = Tazzaroll::AdPopUpPrefabs::AD_BREAK_POPUP_PATH;
    ads->m_nativeViewObject = Tazzaroll::AdPopUpPrefabs::BuildNativeView(boot->transform());

    // The store's pop-ups come from their prefabs; the subscription offer is on here.
    auto* market = boot->AddComponent<VTMarket::Market::MarketInterface>();
    market->m_prefabSpecialOffer = Tazzaroll::MarketPopUpPrefabs::SPECIAL_OFFER_PATH;
    market->m_prefabSubscriptionFullScreen = Tazzaroll::MarketPopUpPrefabs::SUBSCRIPTION_FULL_SCREEN_PATH;
    market->m_subscriptionsClientSwitchEnabled = true;

    // Switched on at the end of the second phase; under the boot object, it outlives this scene.
    engine::GameObject* gameRoot = Inactive("GameRoot", boot->transform());
    gameRoot->AddComponent<Tazzaroll::ProjectSceneRoot>();

    auto* bootstrap = boot->AddComponent<VTCore::Bootstrap>();
    bootstrap->m_coreUIInterface = coreUI;
    bootstrap->m_inputInterface = input;
    bootstrap->m_serverInterface = serverInterface;
    bootstrap->m_saveDataInterface = saveData;
    bootstrap->m_audioInterface = audio;
    bootstrap->m_gameCoreInterface = gameCore;
    bootstrap->m_ratingInterface = rating;
    bootstrap->m_adsInterface = ads;
    bootstrap->m_marketInterface = market;
    bootstrap->m_sceneExecutionOrder = {gameRoot};
    boot->SetActive(true);
}

void BuildMainScene(engine::Scene)
{
    // The main canvas becomes the core canvas when it starts; that canvas change completes the
    // splash and opens the start-up popup queue.
    engine::GameObject* uiRoot = Inactive("MainUI");
    auto* canvas = engine::RectTransform::Create("MainCanvas", uiRoot->transform())
                       ->gameObject()
                       ->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(SceneUi::SortingOrder::CORE_CANVAS);
    ScaleWithScreen(*canvas);
    auto* vantoroCanvas = uiRoot->AddComponent<VTCore::VantoroCanvas>();
    vantoroCanvas->m_canvas = canvas;
    vantoroCanvas->m_overrideCanvas = true;
    // The main scene itself offers nothing for sale.
    uiRoot->AddComponent<Tazzaroll::NoIAPS>();
    uiRoot->SetActive(true);

    VTGameCore::LevelScenes::BuildLevelFlow();
}
} // namespace

void RegisterGame()
{
    platform::RegisterCorePlugins();
    platform::RegisterHapticFeedback();
    platform::geo::GeoSdk::Register();
    platform::SharedPreferences::Register();
    VTCore::LowEndDeviceTestSuite::Install();
    VTCore::CorePopupTemplates::Register();
    VTRating::RatePopUpTemplate::Register();
    Tazzaroll::OfflineEarningsPopUpPrefab::Register();
    Tazzaroll::FullScreenFadePopUpPrefab::Register();
    // Tournaments name their competitors from the race's shared opponent-name rotation.
    DEZarudiza::TournamentManagerBase::SetNameSource(&Tazzaroll::RandomAINameManager::GetRandomName);
    Tazzaroll::AdPopUpPrefabs::Register();
    Tazzaroll::MarketPopUpPrefabs::Register();
    ServeStandInStore();
    // Before the store starts: a purchase it delivers at its start is granted by product code.
    Tazzaroll::StorePurchaseGrants::Listen();
    Tazzaroll::RegisterGameScreens();
    RegisterCafe();
    engine::SceneManager::Register(kFirstScene, &BuildBootScene);
    engine::SceneManager::Register(kMainScene, &BuildMainScene);
}

} // namespace tazzaroll::app
