#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class AsyncOperation;
} // namespace engine

namespace VTCore::SplashScreen
{

// The splash gate on the boot object. It shows the splash popup, runs the boot's second phase
// and starts loading the main scene (activation held) at the first of the settings document
// arriving or the settings wait running out, lets the scene activate once the settings are in,
// the splash has closed and the load has reached SPLASH_LOAD_VALUE, and then raises the
// splash-completed event: at once, or at the next canvas change when m_waitForCanvasOverride.
class SplashScreenInterface : public BaseBehaviour
{
    ENGINE_COMPONENT(SplashScreenInterface, "VTCore.SplashScreen.SplashScreenInterface")
public:
    static constexpr float SPLASH_LOAD_VALUE = 0.9f;

    // Editor values.
    std::string m_mainSceneName = "MainScene";
    float m_splashLength = 2.0f;
    // Resource path of the splash popup's template; empty for none.
    std::string m_splashScreenPrefab;
    bool m_waitForCanvasOverride = true;

    SplashScreenInterface() = default;
    // A copy carries the editor values only.
    SplashScreenInterface(const SplashScreenInterface& other);

    // Boot phase one: keeps the core canvas, listens for the settings and shows the splash.
    void Initialise(std::function<void()> finishedCallback);
    void StartSplash();
    const std::string& GetSplashPrefab() const { return m_splashScreenPrefab; }
    // On every settings update and when the wait runs out.
    void OnGameSettingsReceived();
    // Starts the second boot phase and the load when neither has started.
    void LoadScene();
    // Allows activation and, without the canvas wait, sends the completed event.
    void OnSceneLoadFinished();

    bool hasGameSettings() const { return m_hasGameSettings; }
    bool splashHasFinished() const { return m_splashHasFinished; }
    bool sceneIsLoading() const { return m_sceneIsLoading; }
    const std::shared_ptr<engine::AsyncOperation>& asyncOperation() const { return m_asyncOperation; }

protected:
    void OnDestroy() override;

private:
    void LoadMainScene();
    engine::Routine WaitForSplashOrGameSettings();
    void SendCompletedEvent();
    void DisableSplash();

    bool m_hasGameSettings = false;
    bool m_splashHasFinished = false;
    bool m_sceneIsLoading = false;
    std::shared_ptr<engine::AsyncOperation> m_asyncOperation;
    std::function<void()> m_finishedCallback;
    engine::EventToken m_timerToken;
    engine::EventToken m_settingsToken;
    engine::EventToken m_canvasToken;
};

} // namespace VTCore::SplashScreen
