/*
 * Builds the ad layer's pop-ups and banner background in code, and registers each builder under a
 * resource path. A builder gets an empty root, lays out its children, adds the component that runs
 * the pop-up and stores in that component's fields the objects it will need. Button listeners hold
 * an engine::Ref to the component and look it up at each press, so a press after the component has
 * gone does nothing. The native ad view takes another route: it is created directly under a parent
 * and handed back to the caller.
 */
#include "app/AdPopUpPrefabs.h"

#include "ads/popups/AdBreakPopup.h"
#include "ads/popups/BannerBackgroundScaler.h"
#include "ads/popups/ClearInterstitialPopUp.h"
#include "ads/systems/RewardAdBlocker.h"
#include "app/CafePalette.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/glue/LocalisationKeys.h"
#include "game/ui/StoreButtons.h"

namespace Tazzaroll
{
namespace
{

using engine::Vector2;
namespace Parts = VTCore::PopupTemplateParts;
namespace Palette = tazzaroll::app::Palette;

constexpr engine::Color kBlockerColour(0.f, 0.f, 0.f, 0.5f);
constexpr engine::Color kCoinColour(0.98f, 0.78f, 0.2f, 1.f);
constexpr engine::Color kRewardColour(0.35f, 0.75f, 0.35f, 1.f);
constexpr float kBannerFallbackHeight = 150.f;
// Shared by the corner, the grey background, the button and the cross, so that the four cover the
// same square.
constexpr Vector2 kBannerCloseSize{80.f, 80.f};

// Anchored to the bottom edge, full width.
engine::RectTransform* BottomStrip(engine::RectTransform* rect, float height)
{
    // Both anchors lie at height 0 and span the width from 0 to 1. The size delta's x of 0
    // therefore means exactly the parent's width, while its y is the height itself.
    rect->SetAnchorMin(Vector2(0.f, 0.f));
    rect->SetAnchorMax(Vector2(1.f, 0.f));
    rect->SetPivot(Vector2(0.5f, 0.f));
    rect->SetSizeDelta(Vector2(0.f, height));
    rect->SetAnchoredPosition(Vector2(0.f, 0.f));
    return rect;
}

// A button's label as its own text, set by the pop-up.
engine::Text* ButtonValue(engine::Button* button, Vector2 size, Vector2 position)
{
    return Parts::Label("Value", button->transform(), size, position, "", 44);
}

// Turns a member function of AdBreakPopup into a button listener. F is a pointer to a member
// function that takes no arguments, called with ->* on the popup found at the time of the press.
template <typename F> auto OnPopup(engine::Ref<VTAds::AdBreakPopup> popup, F press)
{
    return [popup, press]
    {
        if (VTAds::AdBreakPopup* shown = popup.Get()) (shown->*press)();
    };
}

} // namespace

// Hands over only the builders' addresses; no object is created here. It has to run before one of
// these paths is loaded. BuildNativeView is not among them, since it takes a parent and returns
// its object.
void AdPopUpPrefabs::Register()
{
    engine::Resources::RegisterPrefab(REWARD_AD_BLOCKER_PATH, &BuildRewardAdBlocker);
    engine::Resources::RegisterPrefab(INTERSTITIAL_CLEAR_PATH, &BuildClearInterstitialPopUp);
    engine::Resources::RegisterPrefab(AD_BREAK_POPUP_PATH, &BuildAdBreakPopup);
    engine::Resources::RegisterPrefab(BANNER_BACKGROUND_PATH, &BuildBannerBackground);
}

void AdPopUpPrefabs::BuildRewardAdBlocker(engine::GameObject& root)
{
    // Covers the screen and takes every touch while the video is awaited.
    Parts::Stretch(engine::RectTransform::Require(&root));
    root.AddComponent<engine::Image>()->SetColor(kBlockerColour);
    Parts::Box("Spinner", root.transform(), Vector2(160.f, 160.f), Vector2(0.f, 0.f))
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor(Palette::kSheerWhite);
    root.AddComponent<VTAds::RewardAdBlocker>();
}

void AdPopUpPrefabs::BuildClearInterstitialPopUp(engine::GameObject& root)
{
    // Invisible over the game; only its close button in the top corner shows, for an ad that
    // never comes.
    Parts::Stretch(engine::RectTransform::Require(&root));
    root.AddComponent<engine::Image>()->SetColor(Palette::kClear);
    auto* popup = root.AddComponent<VTAds::ClearInterstitialPopUp>();
    // Captured by the listener in place of the raw pointer, so that the press can find out whether
    // the pop-up still exists.
    engine::Ref<VTAds::ClearInterstitialPopUp> target(popup);
    engine::Button* close = Parts::Button(
        "CloseButton", root.transform(), Vector2(110.f, 110.f), Vector2(0.f, 0.f), nullptr,
        [target]
        {
            if (auto* shown = target.Get()) shown->OnClosePressed();
        },
        Palette::kCloseGrey);
    auto* rect = close->gameObject()->GetComponent<engine::RectTransform>();
    // Replaces the position given at creation. Anchors and pivot at (1, 1) put the button's top
    // right corner on the screen's, and the offset then moves it 40 left and 80 down, clear of the
    // edge.
    rect->SetAnchorMin(Vector2(1.f, 1.f));
    rect->SetAnchorMax(Vector2(1.f, 1.f));
    rect->SetPivot(Vector2(1.f, 1.f));
    rect->SetAnchoredPosition(Vector2(-40.f, -80.f));
    Parts::Label("Cross", close->transform(), Vector2(90.f, 90.f), Vector2(0.f, 0.f), "", 64)->SetText("X");
}

void AdPopUpPrefabs::BuildAdBreakPopup(engine::GameObject& root)
{
    using Keys = LocalisationKeys;
    using VTAds::AdBreakPopup;
    engine::Transform* panel = Parts::Frame(root, Vector2(860.f, 900.f));
    auto* popup = root.AddComponent<AdBreakPopup>();
    engine::Ref<AdBreakPopup> target(popup);
    // Taken from the root after Frame has run. This builder adds no Image to the root itself, so
    // the field relies on Frame having put one there.
    popup->m_adBreakPopUpBackgroundImage = root.GetComponent<engine::Image>();
    Parts::Label("PopupText", panel, Vector2(780.f, 240.f), Vector2(0.f, 300.f), Keys::AdBreakPopup_PopupText,
                 44);

    // The interstitial's reward: a coin and the amount.
    engine::RectTransform* coins =
        Parts::Box("RewardCoinDisplay", panel, Vector2(520.f, 140.f), Vector2(0.f, 110.f));
    Parts::Box("Coin", coins->transform(), Vector2(110.f, 110.f), Vector2(-170.f, 0.f))
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor(kCoinColour);
    // The row and not the coin is stored, so that switching this one object shows or hides the
    // coin and the amount together.
    popup->m_interstitialRewardCoinDisplayUI = coins->gameObject();
    popup->m_interstitialRewardText =
        Parts::Label("Amount", coins->transform(), Vector2(340.f, 120.f), Vector2(70.f, 0.f), "", 64);

    // The rewarded video for the larger share, and the way out to the interstitial's share.
    engine::Button* reward =
        Parts::Button("RewardButton", panel, Vector2(520.f, 150.f), Vector2(0.f, 60.f), nullptr,
                      OnPopup(target, &AdBreakPopup::OnRewardAdButtonPressed), kRewardColour);
    // This button is made without a caption, so the value text fills nearly the whole face: 480 x
    // 130 on a button of 520 x 150.
    popup->m_rvRewardText = ButtonValue(reward, Vector2(480.f, 130.f), Vector2(0.f, 0.f));
    popup->m_rewardButton = reward->gameObject();
    // Like the two buttons below, it starts hidden, and the popup can reach it through the field
    // set above. The coin row is left active.
    reward->gameObject()->SetActive(false);

    engine::Button* noThanks = Parts::Button(
        "NoThanksButton", panel, Vector2(420.f, 120.f), Vector2(0.f, -130.f), Keys::AdBreakPopup_NoThanks,
        OnPopup(target, &AdBreakPopup::OnNoThanksButtonPressed), Palette::kLightGrey);
    // This button has a caption already, so its amount is a low strip of 50, moved 35 down to sit
    // beneath it.
    popup->m_noThanksRewardText = ButtonValue(noThanks, Vector2(400.f, 50.f), Vector2(0.f, -35.f));
    popup->m_noThanksButton = noThanks->gameObject();
    noThanks->gameObject()->SetActive(false);

    engine::Button* collect =
        Parts::Button("CollectButton", panel, Vector2(420.f, 140.f), Vector2(0.f, -300.f), nullptr,
                      OnPopup(target, &AdBreakPopup::OnCollectButtonPressed));
    popup->m_collectButtonText = ButtonValue(collect, Vector2(400.f, 120.f), Vector2(0.f, 0.f));
    popup->m_collectButton = collect->gameObject();
    collect->gameObject()->SetActive(false);
    Parts::AddTransitions(root);
}

void AdPopUpPrefabs::BuildBannerBackground(engine::GameObject& root)
{
    // Behind the banner at the bottom edge, as high as the banners.
    BottomStrip(engine::RectTransform::Require(&root), kBannerFallbackHeight);
    root.AddComponent<engine::Image>()->SetColor(Palette::kWhite);
    root.AddComponent<VTAds::BannerBackgroundScaler>();

    // The X at the banner's top right offers the no-ads product instead of closing; it shows only
    // while the catalogue holds that product.
    engine::RectTransform* corner = engine::RectTransform::Create("CloseBanner", root.transform());
    // Anchored to the strip's top right corner but with the pivot at its own bottom right, so the
    // square stands on top of the strip and does not cover the banner. On a strip 150 high it
    // reaches from 150 to 230.
    corner->SetAnchorMin(Vector2(1.f, 1.f));
    corner->SetAnchorMax(Vector2(1.f, 1.f));
    corner->SetPivot(Vector2(1.f, 0.f));
    corner->SetSizeDelta(kBannerCloseSize);
    engine::Image* background =
        Parts::Box("CloseButtonBackground", corner->transform(), kBannerCloseSize, Vector2(0.f, 0.f))
            ->gameObject()
            ->AddComponent<engine::Image>();
    background->SetColor(Palette::kCloseGrey);
    // Sits on the corner and not on the button, so it stays active when the button is hidden.
    auto* close = corner->gameObject()->AddComponent<TryCloseBannerPopUp>();
    engine::Ref<TryCloseBannerPopUp> target(close);
    engine::Button* button =
        Parts::Button("CloseButton", corner->transform(), kBannerCloseSize, Vector2(0.f, 0.f), nullptr,
                      [target]
                      {
                          if (TryCloseBannerPopUp* shown = target.Get()) shown->OnTryCloseBanner();
                      });
    // A child of the button, so it disappears together with it.
    auto* cross = Parts::Box("Label", button->transform(), kBannerCloseSize, Vector2(0.f, 0.f))
                      ->gameObject()
                      ->AddComponent<engine::Text>();
    cross->SetText("X");
    cross->SetFontSize(40);
    cross->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Both objects are handed over because the grey background is the button's sibling: hiding the
    // button alone would leave the grey square behind.
    close->m_closeButton = button->gameObject();
    close->m_closeButtonBackground = background->gameObject();
    // Comes last, once both fields are filled, and sets the X to the answer that holds at the time
    // of building.
    close->SetBannerXButtonEnabled(close->CanShowBannerCloseButton());
}

// The result is the live object itself and not a template. It belongs to the parent, so the
// pointer is good only as long as the parent keeps it; the boot scene passes its boot object.
engine::GameObject* AdPopUpPrefabs::BuildNativeView(engine::Transform* parent)
{
    engine::RectTransform* view = engine::RectTransform::Create("NativeAdView", parent);
    BottomStrip(view, 420.f);
    view->gameObject()->AddComponent<engine::Image>()->SetColor(Palette::kWhite);
    view->gameObject()->SetActive(false);
    return view->gameObject();
}

} // namespace Tazzaroll
