/*
 * Drives the start-up gate through callbacks and one polling coroutine. Initialise subscribes to
 * the two settings events and shows the popup; the first of those events runs the finished
 * callback and starts a held scene load. The coroutine then polls flags on the object that the
 * popup and the settings events set independently, so these may arrive in either order. The event
 * handlers capture this, which is why their tokens are kept in fields until OnDestroy.
 */
#include "core/boot/SplashScreenInterface.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/VTLoadGameSettings.h"
#include "core/ui/CoreUI.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/SplashScreenUI.h"
#include "engine/scene/SceneManager.h"
#include "settings/manager/GameSettingsEvents.h"

namespace VTCore::SplashScreen
{

namespace
{
using Events::CoreEvents;
using VTGameCore::LoadGame::VTLoadGameSettings;
using VTGameSettings::GameSettingsEvents;
} // namespace

// The tokens, flags and callback stay at their defaults, so destroying a copy does not remove the
// source's subscriptions.
SplashScreenInterface::SplashScreenInterface(const SplashScreenInterface& other)
    : BaseBehaviour(other), m_mainSceneName(other.m_mainSceneName), m_splashLength(other.m_splashLength),
      m_splashScreenPrefab(other.m_splashScreenPrefab), m_waitForCanvasOverride(other.m_waitForCanvasOverride)
{
}

void SplashScreenInterface::Initialise(std::function<void()> finishedCallback)
{
    m_finishedCallback = std::move(finishedCallback);
    if (Zirodadu::CoreAccess* core = Zirodadu::Core()) core->SetCanvasDontDestroy();
    // Both events lead to the same handler: the first one starts the load, and later ones find
    // m_sceneIsLoading set and merely set the settings flag again.
    m_timerToken = VTLoadGameSettings::OnTimerRunOut.Add([this] { OnGameSettingsReceived(); });
    m_settingsToken = GameSettingsEvents::GameSettingsUpdated.Add([this] { OnGameSettingsReceived(); });
    StartSplash();
}

void SplashScreenInterface::StartSplash()
{
    SplashScreenUI* splash =
        m_splashScreenPrefab.empty()
            ? nullptr
            : PopUpBase::ShowPopup<SplashScreenUI>(m_splashScreenPrefab, [this] { DisableSplash(); });
    // A splash that cannot be shown (no template or no core canvas) would never close and so
    // hold the main scene back for good: it counts as shown.
    if (splash)
        splash->InitSplash(m_splashLength);
    else
        DisableSplash();
    if (Zirodadu::GameCoreAccess* gameCore = Zirodadu::GameCore()) gameCore->RegisterObject(this);
}

void SplashScreenInterface::OnGameSettingsReceived()
{
    // On the first call the flag is still false while LoadScene starts the coroutine, so the wait
    // cannot end before this method returns. The flag is set after a timeout too, which lets the
    // gate open without settings.
    LoadScene();
    m_hasGameSettings = true;
}

void SplashScreenInterface::LoadScene()
{
    if (m_sceneIsLoading) return;
    // The boot's second phase runs before anything else of the gate.
    if (m_finishedCallback) m_finishedCallback();
    m_sceneIsLoading = true;
    LoadMainScene();
}

void SplashScreenInterface::LoadMainScene()
{
    if (m_waitForCanvasOverride)
        m_canvasToken = CoreEvents::OnCanvasChanged.Add([this] { SendCompletedEvent(); });
    // With activation held, the loaded scene cannot replace the current one while the splash is
    // still up.
    m_asyncOperation =
        engine::SceneManager::Get().LoadSceneAsync(m_mainSceneName, engine::LoadSceneMode::Single);
    if (m_asyncOperation) m_asyncOperation->allowSceneActivation = false;
    StartCoroutine(WaitForSplashOrGameSettings());
}

engine::Routine SplashScreenInterface::WaitForSplashOrGameSettings()
{
    // A scene that cannot be loaded never activates.
    while (!m_asyncOperation || !m_hasGameSettings || !m_splashHasFinished ||
           m_asyncOperation->progress() < SPLASH_LOAD_VALUE)
        co_yield nullptr;
    OnSceneLoadFinished();
}

void SplashScreenInterface::OnSceneLoadFinished()
{
    if (m_asyncOperation) m_asyncOperation->allowSceneActivation = true;
    if (!m_waitForCanvasOverride) SendCompletedEvent();
}

void SplashScreenInterface::SendCompletedEvent()
{
    if (Zirodadu::GameCoreAccess* gameCore = Zirodadu::GameCore()) gameCore->UnregisterObject(this);
    CoreEvents::SendOnSplashScreenCompleted(true);
    // Makes the completed event a one-shot: without the removal, each later canvas change would
    // raise it again.
    if (m_waitForCanvasOverride) CoreEvents::OnCanvasChanged.Remove(m_canvasToken);
}

void SplashScreenInterface::DisableSplash()
{
    m_splashHasFinished = true;
}

void SplashScreenInterface::OnDestroy()
{
    // Handlers left registered would call into a destroyed object.
    VTLoadGameSettings::OnTimerRunOut.Remove(m_timerToken);
    GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
    CoreEvents::OnCanvasChanged.Remove(m_canvasToken);
    BaseBehaviour::OnDestroy();
}

} // namespace VTCore::SplashScreen
