#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <string>

namespace engine
{

// What a text does with a line wider than its rectangle: wraps it at the spaces (a word wider
// than the whole rectangle is broken between its characters), or lets it run on past the edges.
enum class HorizontalWrapMode
{
    Wrap,
    Overflow,
};
// What a text does with the lines that reach below its rectangle: leaves them out, or draws them
// on past the edge.
enum class VerticalWrapMode
{
    Truncate,
    Overflow,
};

// A label. The string is kept as given, rich-text tags included; the front end lays it out in
// its rectangle (wrapping, truncating or fitting its size as set here) and renders it.
// Its preferred size is an estimate from the visible characters (tags left out when rich
// text is on): each character advances half the font size, each line is 1.2 font sizes.
class Text : public Graphic
{
    ENGINE_COMPONENT(Text, "UI.Text")
public:
    static constexpr float kAdvancePerEm = 0.5f;
    static constexpr float kLineHeightPerEm = 1.2f;

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    bool supportRichText() const { return m_richText; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    // Auto size: the front end fits the text between the two sizes.
    bool resizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return m_minSize; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return m_maxSize; }
    void SetResizeTextMaxSize(int size);
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);

    float preferredWidth() const;
    float preferredHeight() const;
    // Moves on with every change of what the preferred size is made of (the string, the font
    // size, rich text), so that a layout sized by the text can tell it still fits. Texts made
    // apart never share a value.
    std::uint64_t sizeRevision() const { return m_sizeRevision; }
    // The text as shown: rich-text tags removed when rich text is on.
    std::string VisibleText() const;

private:
    std::string m_text;
    int m_fontSize = 14;
    bool m_richText = true;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_bestFit = false;
    int m_minSize = 10;
    int m_maxSize = 40;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    static inline std::uint64_t s_sizeRevisions = 0; // the last size revision handed out
    std::uint64_t m_sizeRevision = ++s_sizeRevisions;
};

} // namespace engine
