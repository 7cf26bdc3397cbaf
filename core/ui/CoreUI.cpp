/*
 * Passes canvas and popup requests on to a delegate that is looked up afresh on each call, so once
 * a component delegate is destroyed they do nothing or return null.
 */
#include "core/ui/CoreUI.h"

#include "core/ui/PopUpInfo.h"
#include "engine/scene/Component.h"

namespace VTCore
{

void CoreUI::Initialise(IDelegate* del)
{
    m_delegate = del;
    // Null for a delegate that is not a component; its lifetime is then not tracked, so it has to
    // outlive its use here.
    auto* component = dynamic_cast<engine::Component*>(del);
    m_delegateComponent = component;
    m_delegateIsComponent = component != nullptr;
}

CoreUI::IDelegate* CoreUI::Delegate() const
{
    // The raw pointer stays non-null after the component is destroyed, so the tracked reference
    // decides.
    if (m_delegateIsComponent && !m_delegateComponent) return nullptr;
    return m_delegate;
}

void CoreUI::ShowInfoPopUp(std::function<void()> closedCallback, const std::string& overrideBodyText)
{
    IDelegate* del = Delegate();
    if (!del) return;
    if (PopUpInfo* popup = PopUpBase::ShowPopup<PopUpInfo>(del->GetInfoPopUp(), std::move(closedCallback)))
        popup->Init(overrideBodyText);
}

engine::Canvas* CoreUI::GetCanvas() const
{
    IDelegate* del = Delegate();
    return del ? del->GetCanvas() : nullptr;
}

void CoreUI::SetCanvas(engine::Canvas* canvas)
{
    if (IDelegate* del = Delegate()) del->SetCanvas(canvas);
}

void CoreUI::SetCanvasDontDestroy()
{
    if (IDelegate* del = Delegate()) del->SetCanvasToDontDestroy();
}

} // namespace VTCore
