/*
 * Turns the JSON text of the project-starter settings into a typed record. CreateFromJSON decodes
 * the text and hands the root object to Read on a fresh record, and Read walks the nested objects
 * through small helpers picked by the C++ type of the target field. A helper writes only when the
 * member exists and has the expected kind, so a field without a match keeps the value it had.
 */
#include "services/screens/ProjectStarterData.h"

#include "core/variant/Variant.h"

namespace Tazzaroll
{

namespace
{
using VTCore::Variant;

const Variant* Member(const Variant& object, std::string_view name)
{
    // The IsTable test lets callers pass a value of any kind: a non-object simply has no members.
    return object.IsTable() ? object.Find(name) : nullptr;
}

void ReadField(const Variant& object, std::string_view name, std::string& field)
{
    if (const Variant* v = Member(object, name); v && v->IsString()) field = std::string(v->AsString());
}

void ReadField(const Variant& object, std::string_view name, bool& field)
{
    if (const Variant* v = Member(object, name); v && v->IsBool()) field = v->AsBool();
}

void ReadField(const Variant& object, std::string_view name, std::vector<std::string>& field)
{
    const Variant* v = Member(object, name);
    if (!v || !v->IsList()) return;
    // Cleared only once a list is known to be there: a missing member leaves the old items, while
    // an empty list empties the field.
    field.clear();
    // An item that is not a string becomes an empty string instead of being dropped, so positions
    // match the JSON: ["a", 5, "b"] gives a, empty, b.
    for (const Variant& item : v->AsList())
        field.emplace_back(item.IsString() ? std::string(item.AsString()) : std::string());
}

// A nested record: read when the member is an object.
template <typename T, typename Fill>
void ReadRecord(const Variant& object, std::string_view name, T& field, Fill fill)
{
    if (const Variant* v = Member(object, name); v && v->IsTable()) fill(*v, field);
}

void FillToolTips(const Variant& object, ToolTips& tips)
{
    ReadField(object, "toolTips", tips.toolTips);
}

void FillConfig(const Variant& object, ProjectConfigSettings& config)
{
    ReadField(object, "configName", config.configName);
    ReadField(object, "companyName", config.companyName);
    ReadField(object, "bundleIDAndroid", config.bundleIDAndroid);
    ReadField(object, "bundleIDIOS", config.bundleIDIOS);
    ReadField(object, "projectDefinitions", config.projectDefinitions);
    ReadField(object, "generateNewKeyStore", config.generateNewKeyStore);
}
} // namespace

void ProjectStarterData::Read(const Variant& object)
{
    if (const Variant* list = Member(object, "projectConfigSettings"); list && list->IsList())
    {
        projectConfigSettings.clear();
        for (const Variant& item : list->AsList())
        {
            ProjectConfigSettings config;
            // An item that is no object still adds a config with default values, because
            // FillConfig then finds no members; the count matches the JSON list.
            FillConfig(item, config);
            projectConfigSettings.push_back(std::move(config));
        }
    }
    ReadRecord(object, "desktopToolSettings", desktopToolSettings,
               [](const Variant& v, DesktopToolSettings& s)
               { ReadRecord(v, "desktopToolTips", s.desktopToolTips, FillToolTips); });
    ReadRecord(object, "editorToolSettings", editorToolSettings,
               [](const Variant& v, EditorToolSettings& s)
               {
                   ReadRecord(v, "socialWindowSettings", s.socialWindowSettings,
                              [](const Variant& w, SocialWindowSettings& social)
                              {
                                  ReadField(w, "className", social.className);
                                  ReadField(w, "link", social.link);
                              });
                   ReadRecord(v, "keystoreSettings", s.keystoreSettings,
                              [](const Variant& k, KeystoreSettings& keystore)
                              { ReadField(k, "passSuffix", keystore.passSuffix); });
                   ReadRecord(v, "editorToolTips", s.editorToolTips, FillToolTips);
               });
}

std::shared_ptr<ServerData> ProjectStarterData::CreateFromJSON(std::string_view json) const
{
    Variant object;
    if (!DecodeObject(json, object)) return nullptr;
    // This record is left untouched; it only decides which type is created.
    auto data = std::make_shared<ProjectStarterData>();
    data->Read(object);
    return data;
}

} // namespace Tazzaroll
