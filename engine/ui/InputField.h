#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace engine
{

// A text entry. A click focuses it (while usable); the front end's typing sets the text;
// leaving it (deactivation or another selection) ends the edit.
class InputField : public Selectable, public IPointerClickHandler
{
    ENGINE_COMPONENT(InputField, "UI.InputField")
public:
    enum class ContentType
    {
        Standard,
        IntegerNumber, // an optional leading minus, then digits
        DecimalNumber, // as IntegerNumber with at most one decimal point
    };

    UIEvent<const std::string&> onValueChanged{"InputField.onValueChanged"};
    UIEvent<const std::string&> onEndEdit{"InputField.onEndEdit"};

    const std::string& text() const { return m_text; }
    // Keeps only what the content type accepts, up to the character limit; raises
    // onValueChanged when the text changes.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType type);
    // Characters allowed; 0 for no limit.
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    // Raises onEndEdit when the field was focused.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override { DeactivateInputField(); }
    void OnDisable() override;

private:
    void Set(const std::string& text, bool notify);
    std::string Validate(const std::string& text) const;

    std::string m_text;
    ContentType m_contentType = ContentType::Standard;
    int m_characterLimit = 0;
    bool m_focused = false;
};

} // namespace engine
