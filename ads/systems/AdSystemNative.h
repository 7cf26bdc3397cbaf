#pragma once

#include "ads/systems/AdSystemBase.h"
#include "engine/routines/Routine.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
} // namespace engine

namespace VTAds
{

// Loads a native ad from the provider that wins the native waterfall and shows it into a view
// that the caller hands in; while no provider wins, the load is retried every 3 seconds. A
// show request always ends with its finished handler. Native ads are never full-screen.
class AdSystemNative : public AdSystemBase
{
public:
    using Callback = std::function<void()>;

    // Gives the scene's native view object.
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual engine::GameObject* GetNativeView() = 0;
    };

    static constexpr const char* AD_UNIT_TYPE_NATIVE = "native";
    // Seconds of real time.
    static constexpr float LOAD_DELAY = 3.f;

    AdSystemNative();
    ~AdSystemNative() override;

    void Initialise(const std::vector<AdsProviderBase*>& providers, IDelegate* del);
    void EnableNativeAds(bool enabled);
    void LoadNative();
    void DestroyNativeAd();
    void ShowNativeAd(const std::string& location, const std::any& view, Callback onFinish);
    // The delegate's native view; null without one.
    engine::GameObject* NativeView() const;
    void SendNoFillAnalyticEvent(const std::string& unitFormat, const std::string& systemCause,
                                 const std::string& mediatorCause, const std::string& xPromoCause);
    void CallNativeCallBack();

    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    void SetAdsEnabled(bool enabled) override;
    const std::vector<std::string>* GetWaterfallFromAdsPlacementProvider(
        const VTGameSettings::AdPlacementProviderWaterfall& settings) override;
    void DealProviderAd() override;
    std::unique_ptr<VTAnalytics::Analytics::AdSchema> GetNewAdSchema(bool isXPromoAd) override;

    bool NativeAdsEnabled() const { return m_nativeAdsEnabled; }
    bool HasPendingRequest() const { return static_cast<bool>(m_adCallback); }

private:
    engine::Routine LoadDelay();
    void StartLoadDelay();
    void StopLoadDelay();
    void OnNativeLoadFailed();
    void OnNativeFinished();

    bool m_nativeAdsEnabled = false;
    Callback m_adCallback;
    IDelegate* m_delegate = nullptr;
    engine::Coroutine m_loadDelayCoroutine;
};

} // namespace VTAds
