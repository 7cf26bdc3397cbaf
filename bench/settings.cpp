// The remote settings document between its JSON text and the typed GameSettings: the full read
// (text to typed document) and the full write (typed document back to text), each also without
// the JSON step, on the ~100 KB test document.
#include "core/json/JsonSerializer.h"
#include "settings/sections/GameSettings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

using VTCore::JsonSerializer;
using VTCore::Variant;
using VTCore::VariantTable;
using VTGameSettings::GameSettings;

namespace
{

// The file is read once, on the first call, and later calls return the same string. A missing file
// throws, which leaves the static uninitialised, so the next call tries again.
const std::string& DocumentText()
{
    static const std::string text = []
    {
        // Binary mode keeps newlines untranslated, so the size used for throughput matches the
        // bytes on disk.
        std::ifstream file(TAZZAROLL_TEST_DATA_DIR "/game_settings.json", std::ios::binary);
        if (!file) throw std::runtime_error("game_settings.json not found");
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return text;
}

const VariantTable& DocumentTable()
{
    // Held by value, so the table outlives the temporary Variant it is taken from.
    static const VariantTable table = JsonSerializer::JsonDecode(DocumentText()).AsTable();
    return table;
}

// Both write benchmarks share this one parsed instance, so parsing happens once and a change made
// to it by one would carry over to the other.
GameSettings& ParsedDocument()
{
    static GameSettings settings = []
    {
        GameSettings parsed;
        parsed.ParseResponse(DocumentTable(), true);
        return parsed;
    }();
    return settings;
}

void BM_ReadText(benchmark::State& state)
{
    const std::string& text = DocumentText();
    for (auto _ : state)
    {
        Variant decoded = JsonSerializer::JsonDecode(text);
        GameSettings settings;
        // The table is moved out of the Variant, which is why each iteration decodes afresh. The
        // top level of the document must be a JSON object.
        settings.ParseResponse(std::move(*decoded.TryGetTable()), true);
        benchmark::DoNotOptimize(settings.updatedOn);
    }
    // Total bytes are passes times document size: 1,000 passes over 100,000 bytes count as 100 MB.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadText)->Unit(benchmark::kMicrosecond);

void BM_ReadTable(benchmark::State& state)
{
    const VariantTable& table = DocumentTable();
    for (auto _ : state)
    {
        GameSettings settings;
        // The shared table is only read here, so decoding stays outside the timing; constructing
        // and destroying the GameSettings is inside it.
        settings.ParseResponseInternal(table, false);
        benchmark::DoNotOptimize(settings.updatedOn);
    }
}
BENCHMARK(BM_ReadTable)->Unit(benchmark::kMicrosecond);

void BM_WriteText(benchmark::State& state)
{
    GameSettings& settings = ParsedDocument();
    std::size_t size = 0;
    for (auto _ : state)
    {
        std::optional<std::string> text =
            JsonSerializer::JsonEncode(Variant(settings.GenerateHashTable(false)));
        // The size of the last encoding stands for every iteration in the throughput figure below.
        size = text->size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WriteText)->Unit(benchmark::kMicrosecond);

void BM_WriteTable(benchmark::State& state)
{
    GameSettings& settings = ParsedDocument();
    for (auto _ : state)
    {
        VariantTable table = settings.GenerateHashTable(false);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_WriteTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
