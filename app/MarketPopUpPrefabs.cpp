/*
 * Builds the layouts of two store pop-ups in code and registers each builder under its resource
 * path. A builder makes the frame, adds the pop-up component to the root, then stores the labels
 * whose text can change in that component's fields. Presses travel the other way: each button
 * holds an engine::Ref to the component and looks it up at the moment of the press. Register has
 * to run before either path can be resolved to its builder.
 */
#include "app/MarketPopUpPrefabs.h"

#include "app/CafePalette.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/glue/LocalisationKeys.h"
#include "market/SpecialOfferPopup.h"
#include "market/SubscriptionFullScreenPopUp.h"

namespace Tazzaroll
{
namespace
{

using engine::Vector2;
namespace Parts = VTCore::PopupTemplateParts;
namespace Palette = tazzaroll::app::Palette;

} // namespace

void MarketPopUpPrefabs::Register()
{
    // The path and the builder's address are paired here, so a renamed path or a changed builder
    // signature has to be followed through on this line.
    engine::Resources::RegisterPrefab(SPECIAL_OFFER_PATH, &BuildSpecialOfferPopup);
    engine::Resources::RegisterPrefab(SUBSCRIPTION_FULL_SCREEN_PATH, &BuildSubscriptionFullScreenPopUp);
}

void MarketPopUpPrefabs::BuildSpecialOfferPopup(engine::GameObject& root)
{
    using VTMarket::UI::SpecialOfferPopup;
    engine::Transform* panel = Parts::Frame(root, Vector2(860.f, 1200.f));
    // The component is added before any button, because the press handlers below capture a
    // reference to it.
    auto* popup = root.AddComponent<SpecialOfferPopup>();
    engine::Ref<SpecialOfferPopup> target(popup);
    // The offer's texts come from the backend document, so the labels carry no keys.
    popup->m_titleText = Parts::Label("Title", panel, Vector2(780.f, 110.f), Vector2(0.f, 520.f), "", 60);
    popup->m_subtitleText =
        Parts::Label("Subtitle", panel, Vector2(780.f, 80.f), Vector2(0.f, 430.f), "", 40);
    // Box yields a bare rectangle, so the Image is added to its object separately and kept for the
    // offer's picture.
    popup->m_mainImage = Parts::Box("MainImage", panel, Vector2(520.f, 420.f), Vector2(0.f, 160.f))
                             ->gameObject()
                             ->AddComponent<engine::Image>();
    popup->m_mainImage->SetColor(Palette::kWhite);
    popup->m_bodyText = Parts::Label("Body", panel, Vector2(780.f, 160.f), Vector2(0.f, -150.f), "", 36);
    // The two labels are 360 wide with centres at -180 and 180, so they meet at 0 without
    // overlapping. A wider box on either side would run into the other.
    popup->m_offerText =
        Parts::Label("OldPrice", panel, Vector2(360.f, 70.f), Vector2(-180.f, -280.f), "", 40);
    popup->m_offerDescriptorText =
        Parts::Label("OldPriceDescriptor", panel, Vector2(360.f, 70.f), Vector2(180.f, -280.f), "", 36);
    engine::Button* buy =
        Parts::Button("BuyButton", panel, Vector2(560.f, 150.f), Vector2(0.f, -420.f), nullptr,
                      [target]
                      {
                          // The reference is tested on each press, so a press that arrives after
                          // the component has gone does nothing.
                          if (auto* shown = target.Get()) shown->OnCTAPressed();
                      });
    popup->m_cbaButtonText =
        Parts::Label("Value", buy->transform(), Vector2(520.f, 130.f), Vector2(0.f, 0.f), "", 44);
    engine::Button* close = Parts::Button(
        "CloseButton", panel, Vector2(100.f, 100.f), Vector2(380.f, 570.f), nullptr,
        [target]
        {
            if (auto* shown = target.Get()) shown->OnClosedPopUpPressed();
        },
        Palette::kCloseGrey);
    // The literal goes in through SetText because the argument before the font size is a
    // localisation key, and the cross has none.
    Parts::Label("Cross", close->transform(), Vector2(80.f, 80.f), Vector2(0.f, 0.f), "", 56)->SetText("X");
    Parts::AddTransitions(root);
}

void MarketPopUpPrefabs::BuildSubscriptionFullScreenPopUp(engine::GameObject& root)
{
    using Keys = LocalisationKeys;
    using VTMarket::UI::SubscriptionFullScreenPopUp;
    engine::Transform* panel = Parts::Frame(root, Vector2(1000.f, 1700.f));
    auto* popup = root.AddComponent<SubscriptionFullScreenPopUp>();
    engine::Ref<SubscriptionFullScreenPopUp> target(popup);
    // Turns a member function of the pop-up into a press handler. The inner lambda copies both the
    // reference and the member pointer, since `press` is a local that is gone by the time a button
    // is used. Handlers must take no arguments and return void to fit the pointer type.
    const auto press = [target](void (SubscriptionFullScreenPopUp::*handler)())
    {
        return [target, handler]
        {
            if (auto* shown = target.Get()) (shown->*handler)();
        };
    };
    // The title and the no-ads line get their text from their keys alone, so the component keeps
    // no pointer to them.
    Parts::Label("Title", panel, Vector2(900.f, 120.f), Vector2(0.f, 740.f), Keys::SubscriptionPopup_Title,
                 64);
    Parts::Label("NoAds", panel, Vector2(900.f, 80.f), Vector2(0.f, 600.f), Keys::SubscriptionPopup_RemoveAds,
                 44);
    // This label starts with its key's text and is also stored, which lets the component replace
    // the text once it has the details to show.
    popup->m_tryForFreeForXDays = Parts::Label("TryForFree", panel, Vector2(900.f, 80.f), Vector2(0.f, 420.f),
                                               Keys::SubscriptionPopup_TryForFree, 48);
    engine::Button* weekly =
        Parts::Button("WeeklyButton", panel, Vector2(760.f, 170.f), Vector2(0.f, 220.f), nullptr,
                      press(&SubscriptionFullScreenPopUp::OnSubscribeWeeklyPressed));
    popup->m_priceStringWeekly = Parts::Label("Value", weekly->transform(), Vector2(720.f, 150.f),
                                              Vector2(0.f, 0.f), Keys::SubscriptionPopup_SmallButtonText, 40);
    // The monthly button sits 210 below the weekly one (220 to 10). Both are 170 tall, which
    // leaves a gap of 40 between them.
    engine::Button* monthly =
        Parts::Button("MonthlyButton", panel, Vector2(760.f, 170.f), Vector2(0.f, 10.f), nullptr,
                      press(&SubscriptionFullScreenPopUp::OnSubscribeMonthlyPressed));
    popup->m_priceStringMonthly = Parts::Label("Value", monthly->transform(), Vector2(720.f, 150.f),
                                               Vector2(0.f, 0.f), Keys::SubscriptionPopup_CostMonth, 40);
    popup->m_smallPrint = Parts::Label("SmallPrint", panel, Vector2(900.f, 300.f), Vector2(0.f, -300.f),
                                       Keys::SubscriptionPopup_SmallPrintAndroid, 30);
    engine::Button* terms =
        Parts::Button("TermsButton", panel, Vector2(760.f, 90.f), Vector2(0.f, -560.f), nullptr,
                      press(&SubscriptionFullScreenPopUp::OnPrivacyAndTermsPressed), Palette::kCloseGrey);
    // The link's label is a child of the terms button, so it moves with the button and the whole
    // 760 by 90 area takes the press.
    popup->m_termsAndPrivacyLink = Parts::Label("Value", terms->transform(), Vector2(720.f, 80.f),
                                                Vector2(0.f, 0.f), Keys::SubscriptionPopup_PrivacyPolicy, 32);
    engine::Button* close =
        Parts::Button("CloseButton", panel, Vector2(100.f, 100.f), Vector2(440.f, 790.f), nullptr,
                      press(&SubscriptionFullScreenPopUp::OnClosedPopUpPressed), Palette::kCloseGrey);
    Parts::Label("Cross", close->transform(), Vector2(80.f, 80.f), Vector2(0.f, 0.f), "", 56)->SetText("X");
    Parts::AddTransitions(root);
}

} // namespace Tazzaroll
