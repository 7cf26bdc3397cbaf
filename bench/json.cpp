// JSON read and write of the framework's serializer beside two common libraries, on the same
// texts in the same run: a ~1 MB settings-like document and three generated corpus shapes.
// Every text is the framework writer's compact output, which is standard JSON.
#include "server/json/JSON.h"
#include "core/json/JsonSerializer.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#ifdef TAZZAROLL_BENCH_NLOHMANN
#include <nlohmann/json.hpp>
#endif
#ifdef TAZZAROLL_BENCH_RAPIDJSON
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#endif

using VTCore::JsonSerializer;
using VTCore::Variant;

namespace
{

// 1,048,576 bytes. The generators stop at the first size that reaches it, so a corpus overshoots
// by up to one section, row or tree.
constexpr std::size_t TARGET_SIZE = 1 << 20;

// The values index the texts array in CorpusText, so both must keep the same order.
enum class Corpus
{
    Settings,
    Numbers,
    Strings,
    Nested,
};

// Both bounds are inclusive: for 4 and 9 the remainder is taken by 6, giving 0 to 5 and so a
// length of 4 to 9. maxLength must not be below minLength; one less would make the divisor zero.
std::string Word(std::mt19937& random, int minLength, int maxLength)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
    const int length =
        minLength + static_cast<int>(random() % static_cast<unsigned>(maxLength - minLength + 1));
    std::string word;
    for (int i = 0; i < length; ++i)
        word += letters[random() % 26];
    return word;
}

// Keys are not guaranteed to be unique. A repeat inside a section overwrites the earlier value, so
// a section can end with fewer than 40 entries.
std::string Key(std::mt19937& random)
{
    return Word(random, 4, 9) + "Id" + std::to_string(random() % 100);
}

// Gives 0.00 to 999.99 in steps of a hundredth, rounded to the nearest float, so most values have
// no exact binary form and exercise the writer's float formatting.
float Fraction(std::mt19937& random)
{
    return static_cast<float>(random() % 100000) / 100.0f;
}

// Remote settings: sections of scalar switches and tunings, ad placements, level tables and
// localised texts, as the game receives them.
Variant MakeSettings(std::mt19937& random)
{
    Variant root = Variant::MakeTable();
    root["object_type"] = "GameSettings";
    root["version"] = "1.9.1.1120";
    int section = 0;
    std::size_t size = 0;
    while (size < TARGET_SIZE)
    {
        // The reference is used only within this pass; the next section is added to root after its
        // last use.
        Variant& sectionValue = root["section" + std::to_string(section++)];
        for (int i = 0; i < 40; ++i)
        {
            switch (random() % 5)
            {
            case 0:
                sectionValue[Key(random)] = static_cast<int>(random() % 100000);
                break;
            case 1:
                sectionValue[Key(random)] = Fraction(random);
                break;
            case 2:
                sectionValue[Key(random)] = random() % 2 == 0;
                break;
            case 3:
                sectionValue[Key(random)] = Word(random, 5, 30);
                break;
            default:
            {
                Variant& list = sectionValue[Key(random)];
                list = Variant::MakeList();
                // Six small objects with the same four keys, which adds a list and a further table
                // level to the otherwise flat section.
                for (int k = 0; k < 6; ++k)
                    list.PushBack(Variant::Table{{"ad_unit", Word(random, 12, 16)},
                                                 {"enabled", random() % 3 != 0},
                                                 {"cooldownMs", static_cast<int>(random() % 90000)},
                                                 {"weight", Fraction(random)}});
                break;
            }
            }
        }
        // Only the new section is encoded to measure progress, as encoding the whole root each
        // time would make the cost grow with the square of the section count. The section's own
        // key and separators are not counted, so the finished text is a little longer than this
        // sum.
        size += JsonSerializer::JsonEncode(sectionValue)->size();
    }
    return root;
}

// Builds a list of rows of 32 numbers, so parsing and formatting numbers outweighs the handling of
// strings and tables.
Variant MakeNumbers(std::mt19937& random)
{
    Variant rows = Variant::MakeList();
    std::size_t approx = 0;
    while (approx < TARGET_SIZE)
    {
        Variant row = Variant::MakeList();
        for (int i = 0; i < 32; ++i)
        {
            // Each row gets 8 fractions from -500 to 499.99, 8 multiples of 1000 up to about
            // 4.29e12, and 16 integers from -1000000 to 999999. The large ones do not fit 32 bits,
            // so they are cast to 64 bits before the multiplication.
            if (i % 4 == 0)
                row.PushBack(Fraction(random) - 500.0f);
            else if (i % 4 == 1)
                row.PushBack(static_cast<std::int64_t>(random()) * 1000);
            else
                row.PushBack(static_cast<int>(random() % 2000000) - 1000000);
        }
        rows.PushBack(std::move(row));
        // Size is estimated at 8 bytes a number, not measured: 256 a row, so the loop stops after
        // 4096 rows, or 131,072 numbers, whatever the real text length.
        approx += 32 * 8;
    }
    return rows;
}

Variant MakeStrings(std::mt19937& random)
{
    Variant rows = Variant::MakeList();
    std::size_t approx = 0;
    while (approx < TARGET_SIZE)
    {
        std::string text;
        for (int w = 0; w < 12; ++w)
            text += Word(random, 2, 10) + " ";
        // About one string in four carries a two-byte UTF-8 letter, quotes and a newline, so
        // codecs must handle escapes and cannot treat the whole corpus as plain ASCII runs.
        if (random() % 4 == 0) text += "caf\xC3\xA9 \"quoted\"\n";
        // The 40 is a flat allowance for keys and punctuation. The length has to be read here,
        // before text is moved into the row below.
        approx += text.size() + 40;
        rows.PushBack(Variant::Table{{"key", "text." + Word(random, 6, 12)}, {"value", std::move(text)}});
    }
    return rows;
}

// Recursion runs from the given depth to 6, with three children at each level above the last.
// Starting at 0 that makes 1 + 3 + 9 + 27 + 81 + 243 + 729 = 1093 nodes; the 729 leaves have no
// "children" key at all.
Variant MakeNested(std::mt19937& random, int depth)
{
    Variant node = Variant::MakeTable();
    node["name"] = Word(random, 3, 8);
    node["level"] = depth;
    if (depth < 6)
    {
        // The recursive calls build separate nodes, and this node gains no further key while the
        // reference is in use.
        Variant& children = node["children"];
        children = Variant::MakeList();
        for (int i = 0; i < 3; ++i)
            children.PushBack(MakeNested(random, depth + 1));
    }
    return node;
}

// All four texts are built together on the first call and kept until the program ends, so the
// returned references stay valid. Callers fetch their text before the timed loop, which keeps this
// slow first call out of the figures. Each text has its own seeded generator, so changing how one
// corpus is made leaves the others as they were.
const std::string& CorpusText(Corpus corpus)
{
    static const std::string texts[] = {
        []
        {
            std::mt19937 random(1);
            return *JsonSerializer::JsonEncode(MakeSettings(random));
        }(),
        []
        {
            std::mt19937 random(2);
            return *JsonSerializer::JsonEncode(MakeNumbers(random));
        }(),
        []
        {
            std::mt19937 random(3);
            return *JsonSerializer::JsonEncode(MakeStrings(random));
        }(),
        []
        {
            std::mt19937 random(4);
            Variant list = Variant::MakeList();
            for (std::size_t size = 0; size < TARGET_SIZE;)
            {
                list.PushBack(MakeNested(random, 0));
                // Measures just the tree that was added; its length depends on the random names,
                // so it cannot be a constant.
                size += JsonSerializer::JsonEncode(list[list.Size() - 1])->size();
            }
            return *JsonSerializer::JsonEncode(list);
        }(),
    };
    return texts[static_cast<int>(corpus)];
}

// Decoders and encoders alike are credited with the corpus text's length per iteration, even if a
// library's own output differs in length, so all rates share one scale.
void Report(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The decoded value dies at the end of each pass, so freeing the tree is part of the measured
// time. The other decoders are timed the same way.
void DecodeOurs(benchmark::State& state, Corpus corpus)
{
    const std::string& text = CorpusText(corpus);
    for (auto _ : state)
    {
        bool success = false;
        Variant value = JsonSerializer::JsonDecode(text, success);
        if (!success) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(value);
    }
    Report(state, text.size());
}

// The tree is decoded once, before timing. Every encoder here starts from a tree built by its own
// library's parser.
void EncodeOurs(benchmark::State& state, Corpus corpus)
{
    const std::string& text = CorpusText(corpus);
    const Variant value = JsonSerializer::JsonDecode(text);
    for (auto _ : state)
    {
        std::optional<std::string> out = JsonSerializer::JsonEncode(value, false);
        benchmark::DoNotOptimize(out);
    }
    Report(state, text.size());
}

// The backend client's codec, on the same core with its own policy.
void DecodeBackend(benchmark::State& state, Corpus corpus)
{
    const std::string& text = CorpusText(corpus);
    for (auto _ : state)
    {
        bool success = false;
        Variant value = VTServer::JSON::JsonDecode(text, success);
        if (!success) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(value);
    }
    Report(state, text.size());
}

void EncodeBackend(benchmark::State& state, Corpus corpus)
{
    const std::string& text = CorpusText(corpus);
    const Variant value = VTServer::JSON::JsonDecode(text);
    for (auto _ : state)
    {
        std::optional<std::string> out = VTServer::JSON::JsonEncode(value);
        benchmark::DoNotOptimize(out);
    }
    Report(state, text.size());
}

#ifdef TAZZAROLL_BENCH_NLOHMANN
// With these arguments parse throws on malformed text, so there is no success flag to test as in
// the other decoders.
void DecodeNlohmann(benchmark::State& state, Corpus corpus)
{
    const std::string& text = CorpusText(corpus);
    for (auto _ : state)
    {
        nlohmann::json value = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    Report(state, text.size());
}

void EncodeNlohmann(benchmark::State& state, Corpus corpus)
{
    const std::string& text = CorpusText(corpus);
    const nlohmann::json value = nlohmann::json::parse(text);
    for (auto _ : state)
    {
        std::string out = value.dump();
        benchmark::DoNotOptimize(out);
    }
    Report(state, text.size());
}
#endif

#ifdef TAZZAROLL_BENCH_RAPIDJSON
void DecodeRapidJson(benchmark::State& state, Corpus corpus)
{
    const std::string& text = CorpusText(corpus);
    for (auto _ : state)
    {
        // A new document each pass starts with an empty allocator; reusing one would spare
        // RapidJSON allocations that the other libraries pay for.
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        if (document.HasParseError()) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(document);
    }
    Report(state, text.size());
}

void EncodeRapidJson(benchmark::State& state, Corpus corpus)
{
    const std::string& text = CorpusText(corpus);
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    for (auto _ : state)
    {
        // The buffer is created inside the loop, so its growth is timed just as the other
        // encoders' result strings are.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    Report(state, text.size());
}
#endif

// Registers one function for the four corpora, under names such as DecodeOurs/settings. The last
// line has no semicolon because each use supplies it.
#define JSON_BENCHMARKS(function)                                                                            \
    BENCHMARK_CAPTURE(function, settings, Corpus::Settings)->Unit(benchmark::kMillisecond);                  \
    BENCHMARK_CAPTURE(function, numbers, Corpus::Numbers)->Unit(benchmark::kMillisecond);                    \
    BENCHMARK_CAPTURE(function, strings, Corpus::Strings)->Unit(benchmark::kMillisecond);                    \
    BENCHMARK_CAPTURE(function, nested, Corpus::Nested)->Unit(benchmark::kMillisecond)

JSON_BENCHMARKS(DecodeOurs);
JSON_BENCHMARKS(EncodeOurs);
JSON_BENCHMARKS(DecodeBackend);
JSON_BENCHMARKS(EncodeBackend);
#ifdef TAZZAROLL_BENCH_NLOHMANN
JSON_BENCHMARKS(DecodeNlohmann);
JSON_BENCHMARKS(EncodeNlohmann);
#endif
#ifdef TAZZAROLL_BENCH_RAPIDJSON
JSON_BENCHMARKS(DecodeRapidJson);
JSON_BENCHMARKS(EncodeRapidJson);
#endif

} // namespace

BENCHMARK_MAIN();
