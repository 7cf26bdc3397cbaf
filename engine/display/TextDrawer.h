#pragma once

#include "engine/display/RenderTarget.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::display
{

// One stretch of styled text in rich text.
struct TextSpan
{
    std::string text;
    float size = 0; // pixels
    Color color;
    bool lineBreak = false; // a break before this span's text
};

// Splits rich text into spans: "<size=N>" (pixels before scaling) and "<size=N%>" of the
// current size, "<color=name>" and "<color=#RRGGBB[AA]>" (multiplied with the text's own
// colour), "<br>" and newlines as line breaks, "<b>" and "<i>" read and dropped; the
// closing tags restore what was before. Anything else, or everything without rich text,
// stays literal.
std::vector<TextSpan> ParseRichText(const std::string& text, bool richText, float size, float scale,
                                    const Color& color);

// Text in a TrueType font, by SDL_ttf: lays a label out in its rectangle (wrapping words,
// fitting its size, leaving out the lines below it, aligning the lines) and draws it. Laid-out
// labels and rendered glyph runs are cached.
class TextDrawer
{
public:
    // Null, with a warning, when the font cannot be opened.
    static std::unique_ptr<TextDrawer> Open(const std::filesystem::path& fontFile);
    // The first free font found among the usual system places; empty when there is none.
    static std::filesystem::path DefaultFontFile();
    ~TextDrawer();

    struct Label
    {
        std::string text;
        bool richText = true;
        int fontSize = 14;
        bool bestFit = false;
        int minSize = 10, maxSize = 40;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
        Color color = Color::white();
    };
    // The label of a text component, in the colour given.
    static Label LabelOf(const Text& text, const Color& color);
    // A label turned about its rectangle's centre: the unit directions, in target pixels, of
    // its lines (right) and of its next line (down).
    struct Turn
    {
        float rightX = 1, rightY = 0, downX = 0, downY = 1;
    };
    // `x0, y0, x1, y1` is the label's rectangle in target pixels (top-left origin), before any
    // turn, and `scale` pixels per font unit.
    void Draw(RenderTarget& target, const PixelRect& clip, const Label& label, float x0, float y0, float x1,
              float y1, float scale, const Turn* turn = nullptr);

    // How a label lies in a rectangle of `width` x `height` target pixels, laid out as it is
    // drawn there.
    struct Fit
    {
        int fontSize = 0;              // font units: the label's own, or the one best fit chose
        std::vector<float> lineWidths; // target pixels, of every line laid out, as drawn
        float height = 0;              // target pixels, of all the lines
        size_t shownLines = 0;         // the lines drawn: truncation leaves out those below
        bool brokenWords = false;      // a word wider than the rectangle was broken apart
    };
    Fit Measure(const Label& label, float width, float height, float scale);

private:
    explicit TextDrawer(std::filesystem::path fontFile);
    struct Glyphs
    {
        int width = 0, height = 0;
        std::vector<uint8_t> coverage;
    };
    struct Word
    {
        const Glyphs* glyphs = nullptr; // rendered once the label's size is settled
        float x = 0, y = 0;             // from the block's top left
        Color color;
        std::string text;
        int pixelSize = 0;
        float advance = 0;
    };
    struct Line
    {
        size_t firstWord = 0, endWord = 0; // of the layout's words
        float width = 0;                   // as drawn, from the line's start
        float top = 0, height = 0;
    };
    struct Layout
    {
        std::vector<Word> words;
        std::vector<Line> lines;
        float width = 0, height = 0;
        int fontSize = 0;
        bool brokenWords = false;
        size_t shownLines = 0;
        float shownHeight = 0;
    };

    TTF_Font* Font(int pixelSize);
    const Glyphs* Render(const std::string& text, int pixelSize);
    Layout Lay(const std::vector<TextSpan>& spans, float maxWidth, const Label& label);
    // The label laid out in a rectangle of that size, from the cache when it was laid out before.
    const Layout& LayOut(const Label& label, float width, float height, float scale);

    std::filesystem::path m_file;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<std::string, std::unique_ptr<Glyphs>> m_glyphs;
    std::unordered_map<std::string, Layout> m_layouts;
};

} // namespace engine::display
