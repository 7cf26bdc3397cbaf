/*
 * Stores a label's settings and estimates its preferred size. Setters mark the vertices dirty, and
 * those affecting the estimate also advance the size revision. The estimate runs from VisibleText,
 * which strips tags, through Measure, which counts characters and lines.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

namespace engine
{
namespace
{
bool IsStyleTag(std::string_view name)
{
    return name == "b" || name == "i" || name == "size" || name == "color" || name == "material";
}

// Code points on the longest line and the number of lines.
std::pair<size_t, size_t> Measure(const std::string& text)
{
    // Lines start at 1, so "ab\ncde" gives 3 and 2, and an empty string gives 0 and 1.
    size_t longest = 0, current = 0, lines = 1;
    for (unsigned char c : text)
    {
        if (c == '\n')
        {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
        }
        else if ((c & 0xC0) != 0x80) // continuation bytes belong to the code point before
            ++current;
    }
    return {std::max(longest, current), lines};
}
} // namespace

void Text::SetText(std::string text)
{
    if (text == m_text) return;
    m_text = std::move(text);
    m_sizeRevision = ++s_sizeRevisions;
    SetVerticesDirty();
}
void Text::SetFontSize(int size)
{
    size = std::max(size, 0);
    // Only a real change takes a new revision, so setting the same size again does not make a
    // layout measure anew.
    if (size != m_fontSize) m_sizeRevision = ++s_sizeRevisions;
    m_fontSize = size;
    SetVerticesDirty();
}
void Text::SetSupportRichText(bool value)
{
    if (value != m_richText) m_sizeRevision = ++s_sizeRevisions;
    m_richText = value;
    SetVerticesDirty();
}
void Text::SetAlignment(TextAnchor alignment)
{
    m_alignment = alignment;
    SetVerticesDirty();
}
void Text::SetResizeTextForBestFit(bool value)
{
    m_bestFit = value;
    SetVerticesDirty();
}
void Text::SetResizeTextMinSize(int size)
{
    m_minSize = std::max(size, 0);
    SetVerticesDirty();
}
void Text::SetResizeTextMaxSize(int size)
{
    m_maxSize = std::max(size, 0);
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode)
{
    m_horizontalOverflow = mode;
    SetVerticesDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode)
{
    m_verticalOverflow = mode;
    SetVerticesDirty();
}

std::string Text::VisibleText() const
{
    if (!m_richText) return m_text;
    std::string out;
    out.reserve(m_text.size());
    size_t i = 0;
    while (i < m_text.size())
    {
        // A '<' with no '>' after it is ordinary text, as in "a < b".
        const size_t close = m_text[i] == '<' ? m_text.find('>', i) : std::string::npos;
        if (close == std::string::npos)
        {
            out += m_text[i++];
            continue;
        }
        std::string_view tag(m_text.data() + i + 1, close - i - 1);
        if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
        // The name ends at '=' or a space, so "color=red" is matched as "color"; with the slash
        // dropped, closing tags match too.
        const std::string_view name = tag.substr(0, tag.find_first_of("= "));
        if (IsStyleTag(name))
            i = close + 1;
        else if (name == "quad")
        {
            out += "\xEF\xBF\xBC"; // an inline picture takes one character's place
            i = close + 1;
        }
        else
            out += m_text[i++]; // not a tag: shown as written
    }
    return out;
}

float Text::preferredWidth() const
{
    const auto [longest, lines] = Measure(VisibleText());
    // Ten characters at font size 14 give 10 * 14 * 0.5 = 70. Only newlines in the string break
    // lines here; wrapping is not considered.
    return static_cast<float>(longest) * static_cast<float>(m_fontSize) * kAdvancePerEm;
}

float Text::preferredHeight() const
{
    const std::string visible = VisibleText();
    // Measure counts one line even for an empty string, which would otherwise give a height.
    if (visible.empty()) return 0.f;
    const auto [longest, lines] = Measure(visible);
    return static_cast<float>(lines) * static_cast<float>(m_fontSize) * kLineHeightPerEm;
}

} // namespace engine
