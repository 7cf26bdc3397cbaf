/*
 * Turns two JSON texts, the map and the van, into one checked MetaContent. Load fetches the texts
 * and passes them to Parse, which decodes each one and lets ReadMap and then ReadVan copy it field
 * by field into the content. Both share one Reader, which remembers the first thing that went
 * wrong while reading goes on with placeholder values. The van is read only if the map left no
 * error, and Parse hands the content out only if the error is still empty, so a half-filled object
 * does not reach the caller.
 */
#include "game/meta/MetaContent.h"

#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "engine/core/Resources.h"

namespace Tazzaroll
{

namespace
{
using VTCore::Variant;

// Typed access to the fields of a decoded table. A getter that fails records the error and returns
// a zero, an empty text or null, so a caller may read several fields in a row and leave the check
// of `error` to the end.
class Reader
{
public:
    std::string error;

    // Keeps the first failure only, since later ones are often just its consequences. The result
    // is false in every case, so that a bool function such as Decode can return the call directly.
    bool Fail(const std::string& where, const std::string& what)
    {
        if (error.empty()) error = where + ": " + what;
        return false;
    }

    const Variant* Field(const Variant& table, const std::string& where, const char* key)
    {
        // A value that is not a table is reported like a missing key, so callers need not check
        // list entries before reading from them.
        const Variant* value = table.IsTable() ? table.Find(key) : nullptr;
        if (!value) Fail(where, std::string("missing \"") + key + "\"");
        return value;
    }

    float Number(const Variant& table, const std::string& where, const char* key)
    {
        const Variant* value = Field(table, where, key);
        if (!value) return 0.f;
        if (auto number = value->TryGetNumber()) return static_cast<float>(*number);
        Fail(where, std::string("\"") + key + "\" is not a number");
        return 0.f;
    }

    std::string Text(const Variant& table, const std::string& where, const char* key)
    {
        const Variant* value = Field(table, where, key);
        if (value && value->IsString()) return std::string(value->AsString());
        // Field has already reported an absent key; what is left to report here is a value of the
        // wrong type.
        if (value) Fail(where, std::string("\"") + key + "\" is not a text");
        return {};
    }

    const Variant::List* List(const Variant& table, const std::string& where, const char* key)
    {
        const Variant* value = Field(table, where, key);
        if (value && value->IsList()) return &value->AsList();
        if (value) Fail(where, std::string("\"") + key + "\" is not a list");
        return nullptr;
    }

    // The result has exactly `count` entries even after a failure, which is why Vector2, Vector3
    // and the color in ReadVan index it without a check.
    std::vector<float> Numbers(const Variant& table, const std::string& where, const char* key,
                               std::size_t count)
    {
        std::vector<float> numbers(count, 0.f);
        const Variant::List* list = List(table, where, key);
        if (!list) return numbers;
        if (list->size() != count)
        {
            Fail(where, std::string("\"") + key + "\" needs " + std::to_string(count) + " numbers");
            return numbers;
        }
        for (std::size_t i = 0; i < count; ++i)
        {
            const auto number = (*list)[i].TryGetNumber();
            if (!number) Fail(where, std::string("\"") + key + "\" holds a value that is not a number");
            numbers[i] = static_cast<float>(number.value_or(0.0));
        }
        return numbers;
    }

    engine::Vector2 Vector2(const Variant& table, const std::string& where, const char* key)
    {
        const auto n = Numbers(table, where, key, 2);
        return {n[0], n[1]};
    }

    engine::Vector3 Vector3(const Variant& table, const std::string& where, const char* key)
    {
        const auto n = Numbers(table, where, key, 3);
        return {n[0], n[1], n[2]};
    }
};

bool Decode(const std::string& json, const char* path, Variant& doc, Reader& r)
{
    bool success = false;
    doc = VTCore::JsonSerializer::JsonDecode(json, success);
    // Valid JSON is not enough: a list or a bare number at the top is refused too, because the
    // readers look up named fields.
    if (!success || !doc.IsTable()) return r.Fail(path, "not a JSON object");
    return true;
}

void ReadMap(Reader& r, const Variant& doc, MetaContent& content)
{
    const std::string where = MetaContent::MAP_PATH;
    content.timeTillConfetti = r.Number(doc, where, "timeTillConfetti");
    if (content.timeTillConfetti < 0.f) r.Fail(where, "\"timeTillConfetti\" is negative");
    const Variant::List* continents = r.List(doc, where, "continents");
    if (!continents) return;
    if (continents->empty()) r.Fail(where, "no continent");
    // Runs on across continents and is not reset per continent: with ten markers on each earlier
    // one, marker 3 of continent 2 is café 23.
    int cafe = 0;
    for (std::size_t c = 0; c < continents->size(); ++c)
    {
        const Variant& table = (*continents)[c];
        const std::string at = where + " continent " + std::to_string(c);
        MetaContent::Continent continent;
        continent.name = r.Text(table, at, "name");
        continent.position = r.Vector2(table, at, "position");
        const Variant::List* markers = r.List(table, at, "markers");
        // Leaving early keeps the continents read so far in `content`; Parse drops them because
        // the error is set.
        if (!markers) return;
        // Café n lies on continent n / 10, so only the last continent may hold fewer markers.
        const bool last = c + 1 == continents->size();
        // Sizes 10, 10, 4 pass. Sizes 10, 9, 4 fail at continent 1, as its successor would then
        // start at café 19 instead of 20. An empty continent fails even in last place.
        if (markers->size() > MetaContent::CAFES_PER_CONTINENT || markers->empty() ||
            (!last && markers->size() != MetaContent::CAFES_PER_CONTINENT))
            r.Fail(at, "a continent holds ten markers, the last one up to ten");
        for (std::size_t m = 0; m < markers->size(); ++m, ++cafe)
        {
            const Variant& entry = (*markers)[m];
            const std::string markerAt = at + " marker " + std::to_string(m);
            MetaContent::Marker marker;
            // The key itself must be there. A null marks a placeholder, which then needs a label;
            // a marker with a café does not have its label read.
            const Variant* level = r.Field(entry, markerAt, "level");
            if (level && !level->IsNull())
            {
                // The number in the data is a cross-check of the marker's place: the first marker
                // of continent 1 must say 10, or be null. Placeholders advance the count as well.
                const auto number = level->TryGetInteger();
                if (!number || *number != cafe)
                    r.Fail(markerAt, "carries café " + std::to_string(cafe) + " or none");
                marker.level = cafe;
            }
            else if (level)
                marker.label = r.Text(entry, markerAt, "label");
            marker.position = r.Vector2(entry, markerAt, "position");
            continent.markers.push_back(std::move(marker));
        }
        content.continents.push_back(std::move(continent));
    }
}

void ReadVan(Reader& r, const Variant& doc, MetaContent& content)
{
    const std::string where = MetaContent::VAN_PATH;
    content.vanPosition = r.Vector3(doc, where, "position");
    content.vanCameraPosition = r.Vector3(doc, where, "cameraPosition");
    content.vanCameraEuler = r.Vector3(doc, where, "cameraEuler");
    const Variant::List* steps = r.List(doc, where, "steps");
    if (!steps) return;
    if (steps->empty()) r.Fail(where, "no decoration step");
    for (std::size_t s = 0; s < steps->size(); ++s)
    {
        const Variant& table = (*steps)[s];
        const std::string at = where + " step " + std::to_string(s);
        MetaContent::VanStep step;
        step.name = r.Text(table, at, "name");
        step.position = r.Vector3(table, at, "position");
        step.scale = r.Vector3(table, at, "scale");
        const Variant::List* options = r.List(table, at, "options");
        if (!options) return;
        // `choices` is a fixed array filled by index below, so the size must be right before the
        // loop starts.
        if (options->size() != MetaContent::VAN_CHOICES)
        {
            r.Fail(at, "a step offers three choices: cheap, expensive, exclusive");
            return;
        }
        // The place in the list decides the meaning: option 0 is the cheap choice, 1 the expensive
        // one and 2 the exclusive one.
        for (int o = 0; o < MetaContent::VAN_CHOICES; ++o)
        {
            const std::string optionAt = at + " option " + std::to_string(o);
            step.choices[o].name = r.Text((*options)[o], optionAt, "name");
            const auto c = r.Numbers((*options)[o], optionAt, "color", 4);
            step.choices[o].color = engine::Color(c[0], c[1], c[2], c[3]);
        }
        content.vanSteps.push_back(std::move(step));
    }
}
} // namespace

// The pointers lead into `continents`, so they hold only while this object lives and its lists
// stay unchanged. In content that came from Parse, the index in the result is the café number,
// except where the marker is a placeholder.
std::vector<const MetaContent::Marker*> MetaContent::Markers() const
{
    std::vector<const Marker*> markers;
    for (const Continent& continent : continents)
        for (const Marker& marker : continent.markers)
            markers.push_back(&marker);
    return markers;
}

std::shared_ptr<const MetaContent> MetaContent::Parse(const std::string& mapJson, const std::string& vanJson,
                                                      std::string& error)
{
    auto content = std::make_shared<MetaContent>();
    Reader r;
    Variant map, van;
    if (Decode(mapJson, MAP_PATH, map, r)) ReadMap(r, map, *content);
    if (r.error.empty() && Decode(vanJson, VAN_PATH, van, r)) ReadVan(r, van, *content);
    // Written on success too, which clears any text the caller's string held before.
    error = r.error;
    return error.empty() ? content : nullptr;
}

std::shared_ptr<const MetaContent> MetaContent::Load(std::string& error)
{
    const auto map = engine::Resources::LoadText(MAP_PATH);
    const auto van = engine::Resources::LoadText(VAN_PATH);
    if (!map || !van)
    {
        // If both texts are missing, the map is the one named.
        error = std::string(!map ? MAP_PATH : VAN_PATH) + ": missing";
        return nullptr;
    }
    return Parse(*map, *van, error);
}

} // namespace Tazzaroll
