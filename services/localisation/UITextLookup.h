#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
class Component;
} // namespace engine

namespace VTLocalisation
{

// Localises the text shown by its own scene object: looks its key up when created and
// whenever the key changes, and writes the text into the object's first text component.
class UITextLookup : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(UITextLookup, "VTLocalisation.UITextLookup")
public:
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual void OnTextLocalised() = 0;
    };

    // A text component by its type name and how its text is set. The engine gives no
    // reflection, so each supported kind brings its setter.
    struct TextComponentKind
    {
        std::string typeName;
        std::function<void(engine::Component&, const std::string&)> setText;
    };

    explicit UITextLookup(std::string stringKey = "") : m_stringKey(std::move(stringKey)) {}

    void SetText(const std::string& key);
    void SetDelegate(IDelegate* delegate) { m_delegate = delegate; }
    void LookupText();
    void SetLocalisedText(const std::string& text);

    const std::string& stringKey() const { return m_stringKey; }

    // The engine's UI text first; further kinds (the text package's components) are added by
    // their package.
    static const std::vector<TextComponentKind>& SUPPORTED_TEXT_COMPONENTS();
    static void AddSupportedTextComponent(TextComponentKind kind);

protected:
    void Awake() override;

private:
    static std::vector<TextComponentKind>& SupportedKinds();

    std::string m_stringKey;
    std::string m_prevStringKey;
    IDelegate* m_delegate = nullptr;
};

} // namespace VTLocalisation
