/*
 * Turns a label's string and settings into positioned runs of glyph coverage and paints them into
 * a render target. ParseRichText cuts the string into spans of one size and colour, Lay sets those
 * into aligned lines, and LayOut picks the font size, renders the runs and caches the result. Draw
 * and Measure both go through LayOut, so what is measured is what is drawn. Cached layouts hold
 * bare pointers into the cache of glyph runs, so runs may be dropped only together with the
 * layouts. Open has to succeed first, as it starts the font library.
 */
#include "engine/display/TextDrawer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace engine::display
{
namespace
{
// Caches are dropped whole past these sizes; labels that change every frame (a counter)
// would otherwise grow them without end.
constexpr size_t kMaxGlyphRuns = 4096;
constexpr size_t kMaxLayouts = 2048;
// Lay clamps to this as well as Font, so the pixel size noted in a word is the size of the font
// that measured it.
constexpr int kMaxPixelSize = 400;
// What rounding may leave of a pixel past a rectangle's edge.
constexpr float kSliver = 0.5f;

// The index after the UTF-8 code point at `at` (its continuation bytes belong to it).
size_t NextCodePoint(const std::string& s, size_t at)
{
    // At or past the end the answer stays at the size, so a loop that steps through a string with
    // this stops there.
    if (at >= s.size()) return s.size();
    ++at;
    // Continuation bytes have the form 10xxxxxx. For "é" (C3 A9) a call at 0 steps to 1, sees A9
    // and returns 2, so a cut there never splits the character.
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

// Reads six or eight hex digits, without the '#'. `out` is written only on success, so a failed
// call leaves the caller's colour as it was.
bool ParseHexColor(std::string_view hex, Color& out)
{
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 255 because six digits leave the fourth value unread: "ff8000" becomes 1,
    // 0.502, 0 with alpha 1.
    unsigned value[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i)
    {
        const std::string part(hex.substr(i * 2, 2));
        char* end = nullptr;
        value[i] = static_cast<unsigned>(std::strtoul(part.c_str(), &end, 16));
        // Both characters must have been consumed; "1g" stops after the 1 and the whole colour is
        // refused.
        if (end != part.c_str() + 2) return false;
    }
    out = Color(value[0] / 255.0f, value[1] / 255.0f, value[2] / 255.0f, value[3] / 255.0f);
    return true;
}

// Names match exactly, lower case only. An unknown one returns false, which makes ParseRichText
// show its tag as plain text.
bool NamedColor(std::string_view name, Color& out)
{
    static const std::array<std::pair<std::string_view, std::string_view>, 22> kNames{{
        {"aqua", "00ffff"},   {"cyan", "00ffff"},     {"black", "000000"},   {"blue", "0000ff"},
        {"brown", "a52a2a"},  {"darkblue", "0000a0"}, {"fuchsia", "ff00ff"}, {"magenta", "ff00ff"},
        {"green", "008000"},  {"grey", "808080"},     {"gray", "808080"},    {"lightblue", "add8e6"},
        {"lime", "00ff00"},   {"maroon", "800000"},   {"navy", "000080"},    {"olive", "808000"},
        {"orange", "ffa500"}, {"purple", "800080"},   {"red", "ff0000"},     {"silver", "c0c0c0"},
        {"teal", "008080"},   {"white", "ffffff"},
    }};
    if (name == "yellow") return ParseHexColor("ffff00", out);
    for (const auto& [n, hex] : kNames)
        if (n == name) return ParseHexColor(hex, out);
    return false;
}
} // namespace

// Splits a label into spans at line breaks and at size or colour tags. Open tags are kept on two
// stacks whose bottom entries are the label's own size and colour, so a closing tag returns to
// whatever enclosed it. Sizes in the spans are already multiplied by `scale`.
std::vector<TextSpan> ParseRichText(const std::string& text, bool richText, float size, float scale,
                                    const Color& color)
{
    std::vector<TextSpan> spans;
    std::vector<float> sizes{size * scale};
    std::vector<Color> colors{color};
    bool pendingBreak = false;
    std::string current;
    // A break waits for the text after it; one at the very end makes an empty last line.
    auto flush = [&](bool last = false)
    {
        // Returning early leaves pendingBreak set, so in "a\n<size=20>b" the flush made by the tag
        // does not lose the break and "b" still starts a new line.
        if (current.empty() && !(last && pendingBreak)) return;
        spans.push_back({current, sizes.back(), colors.back(), pendingBreak});
        current.clear();
        pendingBreak = false;
    };
    auto lineBreak = [&]
    {
        flush();
        pendingBreak = true;
    };
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '\n')
        {
            lineBreak();
            continue;
        }
        // With rich text off, tags are ordinary characters, but '\n' has been handled above and
        // still breaks the line.
        if (c != '<' || !richText)
        {
            current += c;
            continue;
        }
        const size_t close = text.find('>', i);
        if (close == std::string::npos)
        {
            current += c;
            continue;
        }
        const std::string tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == "br")
            lineBreak();
        else if (tag.rfind("size=", 0) == 0)
        {
            const std::string value = tag.substr(5);
            char* end = nullptr;
            const float n = std::strtof(value.c_str(), &end);
            // Written as !(n > 0) so that NaN is refused along with zero and negative sizes.
            if (end == value.c_str() || !(n > 0) || !std::isfinite(n))
                known = false;
            else
            {
                // The text gathered so far belongs to the old size, so it must be flushed before
                // the stack changes. The colour tags and both closing tags keep the same order.
                flush();
                // A percentage is of the enclosing size, which is already scaled; a plain number
                // still needs the scale. With size 20 and scale 2 the base is 40, so "50%" gives
                // 20 and "10" also gives 20.
                sizes.push_back(*end == '%' ? sizes.back() * n / 100.0f : n * scale);
            }
        }
        else if (tag == "/size" && sizes.size() > 1)
        {
            flush();
            sizes.pop_back();
        }
        else if (tag.rfind("color=", 0) == 0)
        {
            std::string value = tag.substr(6);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            Color named;
            const bool ok = !value.empty() && value[0] == '#'
                                ? ParseHexColor(std::string_view(value).substr(1), named)
                                : NamedColor(value, named);
            if (!ok)
                known = false;
            else
            {
                flush();
                // The label's alpha is carried into the tag's colour, so a faded label fades its
                // coloured parts too: alpha 0.5 with "#ff000080" comes to about 0.25.
                colors.push_back(named * Color(1, 1, 1, color.a));
            }
        }
        else if (tag == "/color" && colors.size() > 1)
        {
            flush();
            // Bold and italic tags are accepted but change nothing: they vanish from the text and
            // the font stays the same.
            colors.pop_back();
        }
        else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i")
            known = false;
        // Only the '<' is taken as text and reading goes on right after it, so a real tag further
        // along is still found: in "a < b <br>" the first '<' is shown and the "<br>" still breaks
        // the line.
        if (!known)
        {
            current += c;
            continue;
        }
        // Jumps to the '>', which the loop's increment then passes.
        i = close;
    }
    flush(true);
    return spans;
}

// Returns null, with a warning, when the library does not start or the font does not open, so
// callers must be ready for no drawer at all.
std::unique_ptr<TextDrawer> TextDrawer::Open(const std::filesystem::path& fontFile)
{
    if (!TTF_WasInit() && TTF_Init() != 0)
    {
        Log::Warning("Text cannot be drawn: the font library did not start (", TTF_GetError(), ")");
        return nullptr;
    }
    std::unique_ptr<TextDrawer> drawer(new TextDrawer(fontFile));
    // Opening one size is the test that the file is a usable font; the size then stays in the
    // cache.
    if (fontFile.empty() || !drawer->Font(16))
    {
        Log::Warning("Text cannot be drawn: no font at \"", fontFile.string(), "\"");
        return nullptr;
    }
    return drawer;
}

// The first of these that exists wins, so their order is the preference. An empty path means none
// was found, which Open answers with null.
std::filesystem::path TextDrawer::DefaultFontFile()
{
    static const char* const kPlaces[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
    };
    // The overload taking an error code keeps a place that cannot be examined from throwing; it
    // just counts as not there.
    std::error_code ec;
    for (const char* place : kPlaces)
        if (std::filesystem::is_regular_file(place, ec)) return place;
    return {};
}

TextDrawer::TextDrawer(std::filesystem::path fontFile) : m_file(std::move(fontFile)) {}

TextDrawer::~TextDrawer()
{
    // Sizes that failed to open are kept as null entries, hence the test. The font library must
    // still be running when the drawer is destroyed.
    for (auto& [size, font] : m_fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* TextDrawer::Font(int pixelSize)
{
    // Clamped before the lookup, so all sizes beyond the limit share one entry: 1000 finds the
    // font of 400.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto it = m_fonts.find(pixelSize);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(m_file.string().c_str(), pixelSize);
    // A failure is stored as well, so a size that does not open is tried once and not again for
    // each word. The map owns the fonts until the destructor.
    m_fonts[pixelSize] = font;
    return font;
}

// Renders a run once per size and text and keeps only its coverage. Colour is left out of the key
// because it is applied when drawing, so one run serves every colour. The pointer returned holds
// until m_glyphs is cleared.
const TextDrawer::Glyphs* TextDrawer::Render(const std::string& text, int pixelSize)
{
    std::string key = std::to_string(pixelSize);
    // Without the separator, size 1 with "2a" and size 12 with "a" would both have the key "12a".
    key += '\x1f';
    key += text;
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return it->second.get();
    auto glyphs = std::make_unique<Glyphs>();
    TTF_Font* font = Font(pixelSize);
    SDL_Surface* rendered =
        font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (rendered)
    {
        // Converted to a known layout so that alpha is sure to be the top byte of each pixel, as
        // the copy below expects.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (surface)
        {
            glyphs->width = surface->w;
            glyphs->height = surface->h;
            glyphs->coverage.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
            SDL_LockSurface(surface);
            for (int y = 0; y < surface->h; ++y)
            {
                // Rows are stepped by the pitch, in bytes, since a surface may pad its rows beyond
                // the width.
                const auto* row = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
                for (int x = 0; x < surface->w; ++x)
                    glyphs->coverage[static_cast<size_t>(y) * surface->w + x] =
                        static_cast<uint8_t>(row[x] >> 24);
            }
            SDL_UnlockSurface(surface);
            SDL_FreeSurface(surface);
        }
    }
    // A run that could not be rendered is cached too; Draw passes over it because it has no width.
    return m_glyphs.emplace(std::move(key), std::move(glyphs)).first->second.get();
}

// Copies out the settings that layout depends on. The colour comes from the caller instead of from
// the text component.
TextDrawer::Label TextDrawer::LabelOf(const Text& text, const Color& color)
{
    Label label;
    label.text = text.text();
    label.richText = text.supportRichText();
    label.fontSize = text.fontSize();
    label.bestFit = text.resizeTextForBestFit();
    label.minSize = text.resizeTextMinSize();
    label.maxSize = text.resizeTextMaxSize();
    label.alignment = text.alignment();
    label.horizontalOverflow = text.horizontalOverflow();
    label.verticalOverflow = text.verticalOverflow();
    label.color = color;
    return label;
}

// Works in two passes: words are first placed from x = 0 on lines that grow as wider or taller
// spans join them, then each finished line is shifted for alignment and stacked below the last. It
// only measures; no glyphs are rendered here.
TextDrawer::Layout TextDrawer::Lay(const std::vector<TextSpan>& spans, float maxWidth, const Label& label)
{
    struct Setting
    {
        std::vector<Word> words;
        float width = 0;
        int ascent = 0, descent = 0, skip = 0;
        std::vector<int> ascents; // of each word's font
    };
    const bool wrap = label.horizontalOverflow == HorizontalWrapMode::Wrap;
    Layout layout;
    std::vector<Setting> lines(1);
    auto extend = [&](TTF_Font* font)
    {
        Setting& line = lines.back();
        line.ascent = std::max(line.ascent, TTF_FontAscent(font));
        // SDL_ttf gives the descent as a negative number, so it is negated to be a depth below the
        // baseline.
        line.descent = std::max(line.descent, -TTF_FontDescent(font));
        line.skip = std::max(line.skip, TTF_FontLineSkip(font));
    };
    for (const TextSpan& span : spans)
    {
        const int px = std::clamp(static_cast<int>(std::lround(span.size)), 1, kMaxPixelSize);
        TTF_Font* font = Font(px);
        if (!font) continue;
        const auto widthOf = [font](const std::string& piece)
        {
            int w = 0;
            TTF_SizeUTF8(font, piece.c_str(), &w, nullptr);
            return static_cast<float>(w);
        };
        const auto place = [&](const std::string& piece, float w)
        {
            Setting& line = lines.back();
            extend(font);
            // The glyph pointer stays null until LayOut has settled on a size, so trial layouts
            // render nothing. y is filled in once the whole line's ascent is known.
            line.words.push_back({nullptr, line.width, 0, span.color, piece, px, w});
            line.ascents.push_back(TTF_FontAscent(font));
            line.width += w;
        };
        if (span.lineBreak)
        {
            // A line with nothing on it would have no height. In "\nA" the empty first line takes
            // its height from the font of "A".
            if (lines.back().skip == 0) extend(font);
            lines.emplace_back();
        }
        const float spaceWidth = widthOf(" ");
        size_t at = 0;
        const std::string& s = span.text;
        while (at < s.size())
        {
            if (s[at] == ' ')
            {
                // Spaces only move the pen and never become words, which is what lets the ones at
                // a line's end go uncounted below.
                lines.back().width += spaceWidth;
                extend(font);
                ++at;
                continue;
            }
            size_t end = s.find(' ', at);
            if (end == std::string::npos) end = s.size();
            std::string word = s.substr(at, end - at);
            at = end;
            float w = widthOf(word);
            // The line must already have something on it, or a long word would leave an empty line
            // above itself. With 100 to fill, a word of 60, a space of 10 and a word of 40 make
            // 110, so the second word moves down.
            if (wrap && lines.back().width > 0 && lines.back().width + w > maxWidth) lines.emplace_back();
            // A word wider than the whole line goes on over as many lines as it needs, each with
            // as many of its characters as fit (one at least).
            while (wrap && lines.back().width + w > maxWidth)
            {
                size_t cut = NextCodePoint(word, 0);
                while (cut < word.size())
                {
                    const size_t next = NextCodePoint(word, cut);
                    if (lines.back().width + widthOf(word.substr(0, next)) > maxWidth) break;
                    cut = next;
                }
                if (cut >= word.size()) break; // a single character wider than the line
                place(word.substr(0, cut), widthOf(word.substr(0, cut)));
                // Best fit refuses a size that had to split a word, even if the pieces fit the
                // rectangle.
                layout.brokenWords = true;
                lines.emplace_back();
                word.erase(0, cut);
                w = widthOf(word);
            }
            place(word, w);
        }
        // An empty span is the one left by a break at the very end; it has no words, so its line
        // gets its height here.
        if (s.empty()) extend(font);
    }
    float y = 0;
    for (const Setting& line : lines)
    {
        // Trailing spaces take no room when the line is aligned.
        float used = 0;
        for (const Word& p : line.words)
            used = std::max(used, p.x + p.advance);
        // With 100 to fill, 60 used and a fraction of 0.5 the shift is 20. A line too wide gives a
        // negative shift, so 140 used starts at -20 and sticks out equally on both sides.
        const float shift = (maxWidth - used) * HorizontalFraction(label.alignment);
        Line laid;
        laid.firstWord = layout.words.size();
        for (size_t i = 0; i < line.words.size(); ++i)
        {
            Word p = line.words[i];
            p.x += shift;
            // Puts all words of a line on one baseline: beside a font of ascent 20, a word of
            // ascent 12 starts 8 lower.
            p.y = y + static_cast<float>(line.ascent - line.ascents[i]);
            layout.words.push_back(p);
        }
        laid.endWord = layout.words.size();
        laid.width = used;
        laid.top = y;
        laid.height = static_cast<float>(std::max(line.skip, line.ascent + line.descent));
        layout.lines.push_back(laid);
        layout.width = std::max(layout.width, used);
        y += laid.height;
    }
    layout.height = y;
    return layout;
}

// Finds or makes the layout for a label in a rectangle of this size. The reference is good only
// until the next call, which may clear the cache.
const TextDrawer::Layout& TextDrawer::LayOut(const Label& label, float width, float height, float scale)
{
    // Dropped between labels only: a label being laid out holds runs of the cache.
    if (m_glyphs.size() >= kMaxGlyphRuns)
    {
        m_layouts.clear(); // they point into the runs
        m_glyphs.clear();
    }
    // Whatever changes the layout must be part of this key, or labels would share a wrong one.
    // Width and height are rounded to whole pixels and scale to thousandths, so widths of 100.2
    // and 100.4 share an entry. Colour counts because the words carry it.
    std::string key = label.text;
    key += '\x1f';
    key += std::to_string(label.fontSize) + ',' + std::to_string(label.richText) + ',' +
           std::to_string(label.bestFit) + ',' + std::to_string(label.minSize) + ',' +
           std::to_string(label.maxSize) + ',' + std::to_string(static_cast<int>(label.alignment)) + ',' +
           std::to_string(static_cast<int>(label.horizontalOverflow)) + ',' +
           std::to_string(static_cast<int>(label.verticalOverflow)) + ',' +
           std::to_string(std::lround(width)) + ',' + std::to_string(std::lround(height)) + ',' +
           std::to_string(std::lround(scale * 1000)) + ',' + std::to_string(PackColor(label.color));
    auto it = m_layouts.find(key);
    if (it != m_layouts.end()) return it->second;
    if (m_layouts.size() >= kMaxLayouts) m_layouts.clear();
    const auto lay = [&](int size)
    {
        Layout layout =
            Lay(ParseRichText(label.text, label.richText, static_cast<float>(size), scale, label.color),
                width, label);
        layout.fontSize = size;
        return layout;
    };
    Layout layout;
    if (label.bestFit)
    {
        // The largest size at which the text fits whole, no word broken; else the smallest. A
        // larger size never fits where a smaller one does not, so the sizes are halved.
        const auto fits = [&](const Layout& laid)
        { return laid.height <= height + kSliver && laid.width <= width + kSliver && !laid.brokenWords; };
        // Keeps 1 <= low <= high whatever the label asks for, as the search below needs.
        int low = std::max(label.minSize, 1), high = std::max(label.maxSize, low);
        layout = lay(high);
        if (!fits(layout))
        {
            Layout best = lay(low);
            if (fits(best))
                while (high - low > 1)
                {
                    const int middle = low + (high - low) / 2;
                    Layout tried = lay(middle);
                    if (fits(tried))
                    {
                        low = middle;
                        best = std::move(tried);
                    }
                    else
                        high = middle;
                }
            layout = std::move(best);
        }
    }
    else
        layout = lay(label.fontSize);
    // Rendered only now, for the size chosen. The runs may push the cache past its limit, which is
    // dealt with at the start of the next call.
    for (Word& word : layout.words)
        word.glyphs = Render(word.text, word.pixelSize);
    // Truncated, the lines that reach below the rectangle are left out; the first one always shows.
    layout.shownLines = layout.lines.size();
    if (label.verticalOverflow == VerticalWrapMode::Truncate)
        while (layout.shownLines > 1 &&
               layout.lines[layout.shownLines - 1].top + layout.lines[layout.shownLines - 1].height >
                   height + kSliver)
            --layout.shownLines;
    // The height of the shown lines alone, which Draw aligns by; layout.height still counts those
    // left out.
    layout.shownHeight = 0;
    for (size_t i = 0; i < layout.shownLines; ++i)
        layout.shownHeight += layout.lines[i].height;
    return m_layouts.emplace(std::move(key), std::move(layout)).first->second;
}

// Reports the layout Draw would use for the same arguments. Line widths and height cover all
// lines, also those truncated away; shownLines tells how many remain. Empty text or an unusable
// size gives a default Fit.
TextDrawer::Fit TextDrawer::Measure(const Label& label, float width, float height, float scale)
{
    Fit fit;
    if (label.text.empty() || !(scale > 0) || !std::isfinite(scale) || !(width > 0) || !(height > 0))
        return fit;
    const Layout& layout = LayOut(label, width, height, scale);
    fit.fontSize = layout.fontSize;
    for (const Line& line : layout.lines)
        fit.lineWidths.push_back(line.width);
    fit.height = layout.height;
    fit.shownLines = layout.shownLines;
    fit.brokenWords = layout.brokenWords;
    return fit;
}

void TextDrawer::Draw(RenderTarget& target, const PixelRect& clip, const Label& label, float x0, float y0,
                      float x1, float y1, float scale, const Turn* turn)
{
    // The negated comparisons also turn away NaN, which would pass a plain "<= 0" test and reach
    // the rounding in the layout.
    if (label.text.empty() || !(scale > 0) || !std::isfinite(scale)) return;
    const float width = x1 - x0, height = y1 - y0;
    if (!(width > 0) || !(height > 0)) return;
    const Layout& layout = LayOut(label, width, height, scale);
    // Text taller than its rectangle makes the difference negative, so with a fraction above 0 it
    // begins above y0.
    const float top = y0 + (height - layout.shownHeight) * VerticalFraction(label.alignment);
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // Words are stored line by line, so the end of the last shown line is also the number of words
    // to draw.
    const size_t shownWords = layout.shownLines > 0 ? layout.lines[layout.shownLines - 1].endWord : 0;
    for (size_t i = 0; i < shownWords; ++i)
    {
        const Word& p = layout.words[i];
        // A turned label gives each word's corner relative to the rectangle's centre, about which
        // the mask is turned, and keeps its fractions. An unturned one is rounded to whole pixels.
        if (p.glyphs && p.glyphs->width > 0 && turn)
            raster::TurnedMask(target, clip, x0 + p.x - cx, top + p.y - cy, p.glyphs->coverage.data(),
                               p.glyphs->width, p.glyphs->height, PackColor(p.color),
                               {cx, cy, turn->rightX, turn->rightY, turn->downX, turn->downY});
        else if (p.glyphs && p.glyphs->width > 0)
            raster::Mask(target, clip, static_cast<int>(std::lround(x0 + p.x)),
                         static_cast<int>(std::lround(top + p.y)), p.glyphs->coverage.data(), p.glyphs->width,
                         p.glyphs->height, PackColor(p.color));
    }
}

} // namespace engine::display
