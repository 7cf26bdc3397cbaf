/*
 * Turns a text key into localised text and writes it to one text component on the same scene
 * object. Awake and SetText both go through LookupText, which fetches the string, passes it to
 * SetLocalisedText and then tells the delegate. All instances share one extendable list of
 * component kinds.
 */
#include "services/localisation/UITextLookup.h"

#include "core/facade/Zirodadu.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/localisation/LocalisationAccess.h"

namespace VTLocalisation
{

std::vector<UITextLookup::TextComponentKind>& UITextLookup::SupportedKinds()
{
    // Built on first use, so other static initialisers can add kinds whatever their order.
    static std::vector<TextComponentKind> kinds = {
        {std::string(engine::Text::StaticTypeName()),
         [](engine::Component& component, const std::string& text)
         { static_cast<engine::Text&>(component).SetText(text); }},
    };
    return kinds;
}

const std::vector<UITextLookup::TextComponentKind>& UITextLookup::SUPPORTED_TEXT_COMPONENTS()
{
    return SupportedKinds();
}

void UITextLookup::AddSupportedTextComponent(TextComponentKind kind)
{
    for (const auto& known : SupportedKinds())
        if (known.typeName == kind.typeName) return;
    SupportedKinds().push_back(std::move(kind));
}

void UITextLookup::Awake()
{
    LookupText();
}

void UITextLookup::SetText(const std::string& key)
{
    m_stringKey = key;
    LookupText();
}

void UITextLookup::LookupText()
{
    // An unchanged key neither rewrites the text nor calls the delegate again.
    if (m_stringKey == m_prevStringKey) return;
    if (auto* localisation = VTCore::Zirodadu::Localisation())
    {
        SetLocalisedText(localisation->GetLocalisedString(m_stringKey));
        if (m_delegate) m_delegate->OnTextLocalised();
    }
    m_prevStringKey = m_stringKey;
}

void UITextLookup::SetLocalisedText(const std::string& text)
{
    if (!gameObject()) return;
    // List order beats component order: an engine text wins over an added kind even when it comes
    // later on the object.
    for (const auto& kind : SupportedKinds())
        for (const auto& component : gameObject()->components())
            if (component->IsAlive() && component->TypeName() == kind.typeName)
            {
                kind.setText(*component, text);
                return;
            }
}

} // namespace VTLocalisation
