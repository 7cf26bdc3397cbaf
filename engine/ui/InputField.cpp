/*
 * Filters the text of an entry field and tracks its focus. Every text change goes through Set,
 * which validates first and compares afterwards, so a rejected character raises no event. A change
 * of content type or limit sends the current text through the same path.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace engine
{

std::string InputField::Validate(const std::string& text) const
{
    std::string out;
    if (m_contentType == ContentType::Standard)
        out = text;
    else
    {
        // With "a-1.5-2", IntegerNumber gives "-152" and DecimalNumber "-1.52": a minus counts
        // only while nothing has been kept yet, a point only once.
        bool point = false;
        for (char c : text)
        {
            if (c >= '0' && c <= '9')
                out += c;
            else if (c == '-' && out.empty())
                out += c;
            else if (c == '.' && m_contentType == ContentType::DecimalNumber && !point)
            {
                point = true;
                out += c;
            }
        }
    }
    if (m_characterLimit > 0)
    {
        // Count code points, not bytes, so a limit never splits a character.
        size_t count = 0, cut = out.size();
        // Only a lead byte reaches the counter. With limit 2, "aéb" is cut at byte 3, where the
        // third character starts, leaving "aé".
        for (size_t i = 0; i < out.size(); ++i)
            if ((static_cast<unsigned char>(out[i]) & 0xC0) != 0x80 &&
                count++ == static_cast<size_t>(m_characterLimit))
            {
                cut = i;
                break;
            }
        out.resize(cut);
    }
    return out;
}

void InputField::Set(const std::string& text, bool notify)
{
    std::string valid = Validate(text);
    if (valid == m_text) return;
    m_text = std::move(valid);
    if (notify) onValueChanged.InvokeFrom(this, m_text);
}

void InputField::SetContentType(ContentType type)
{
    m_contentType = type;
    Set(m_text, true);
}

void InputField::SetCharacterLimit(int limit)
{
    m_characterLimit = std::max(limit, 0);
    Set(m_text, true);
}

void InputField::ActivateInputField()
{
    if (!IsUsable() || m_focused) return;
    m_focused = true;
    Select();
}

void InputField::DeactivateInputField()
{
    if (!m_focused) return;
    // Cleared before the event, so a handler that deselects or disables the field does not raise
    // onEndEdit again.
    m_focused = false;
    onEndEdit.InvokeFrom(this, m_text);
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnDisable()
{
    DeactivateInputField();
}

} // namespace engine
