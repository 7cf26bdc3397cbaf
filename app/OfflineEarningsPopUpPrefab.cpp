/*
 * Builds the offline-earnings pop-up and registers it under the name the pop-up class itself
 * declares. Build creates two cooperating components: the pop-up on the root, which holds the
 * amount label, and the earnings buttons on a child object, which hold three button
 * configurations. The pop-up is then given a pointer to the buttons component.
 */
#include "app/OfflineEarningsPopUpPrefab.h"

#include "core/ui/PopupTemplateParts.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "toolkit/earnings/VideoEarningsButtons.h"
#include "toolkit/upgrades/OfflineEarningsPopUp.h"

namespace Tazzaroll
{
namespace
{

using DEZarudiza::VideoEarningsButtons;
using engine::Vector2;
namespace Parts = VTCore::PopupTemplateParts;

// A button whose press reaches the earnings buttons while they live; its label is its first child.
VideoEarningsButtons::ButtonConfig MakeButton(const char* name, engine::Transform* parent, Vector2 position,
                                              engine::Ref<VideoEarningsButtons> buttons,
                                              void (VideoEarningsButtons::*press)())
{
    // The handler keeps a reference and a member pointer by value, so it stays valid after this
    // function returns and does nothing once the buttons component is gone.
    engine::Button* button = Parts::Button(name, parent, Vector2(360.f, 130.f), position, nullptr,
                                           [buttons, press]
                                           {
                                               if (VideoEarningsButtons* set = buttons.Get()) (set->*press)();
                                           });
    engine::Text* label =
        Parts::Label("Label", button->transform(), Vector2(340.f, 110.f), Vector2(0.f, 0.f), "", 40);
    // The three members describe one object from different sides: the clickable part, its caption,
    // and the whole object, through which the button can be shown or hidden together with its
    // label.
    VideoEarningsButtons::ButtonConfig config;
    config.m_button = button;
    config.m_text = label;
    config.m_visual = button->gameObject();
    return config;
}

} // namespace

void OfflineEarningsPopUpPrefab::Register()
{
    engine::Resources::RegisterPrefab(DEZarudiza::OfflineEarningsPopUp::PREFAB_NAME, &Build);
}

void OfflineEarningsPopUpPrefab::Build(engine::GameObject& root)
{
    engine::Transform* panel = Parts::Frame(root);
    auto* popup = root.AddComponent<DEZarudiza::OfflineEarningsPopUp>();
    popup->m_amountUI = Parts::Label("Amount", panel, Vector2(760.f, 160.f), Vector2(0.f, 120.f), "", 80);

    auto* buttons =
        engine::GameObject::Create("EarningsButtons", panel)->AddComponent<VideoEarningsButtons>();
    // The reference must exist before the calls below, as each button's handler copies it.
    engine::Ref<VideoEarningsButtons> target(buttons);
    buttons->m_collectButton = MakeButton("CollectButton", panel, Vector2(0.f, -190.f), target,
                                          &VideoEarningsButtons::OnCollectPressed);
    buttons->m_doubleButton = MakeButton("DoubleButton", panel, Vector2(0.f, -40.f), target,
                                         &VideoEarningsButtons::OnDoublePressed);
    // This button takes exactly the place of the double button, so the two would cover each other
    // if shown together. The collect button lies 150 lower and, at 130 tall, clears them by 20.
    buttons->m_tripleButton = MakeButton("TripleButton", panel, Vector2(0.f, -40.f), target,
                                         &VideoEarningsButtons::OnTriplePressed);
    popup->m_earningsButtons = buttons;
    Parts::AddTransitions(root);
}

} // namespace Tazzaroll
