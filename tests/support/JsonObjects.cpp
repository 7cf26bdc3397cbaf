/*
 * Cuts the body at each brace that brings the depth back to zero and decodes the pieces.
 */
#include "support/JsonObjects.h"

#include "core/json/JsonSerializer.h"

#include <gtest/gtest.h>

namespace testsupport
{

std::vector<VTCore::VariantTable> JsonObjects(const std::string& body)
{
    std::vector<VTCore::VariantTable> objects;
    std::size_t start = 0;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < body.size(); ++i)
    {
        const char c = body[i];
        // Braces inside strings do not count: in {"a":"}"}{"b":1} the cuts fall after index 8 and
        // index 15, not at index 6.
        if (inString)
        {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{')
            ++depth;
        else if (c == '}' && --depth == 0)
        {
            bool parsed = false;
            const VTCore::Variant value =
                VTCore::JsonSerializer::JsonDecode(body.substr(start, i + 1 - start), parsed);
            EXPECT_TRUE(parsed && value.IsTable()) << body.substr(start, i + 1 - start);
            if (parsed && value.IsTable()) objects.push_back(value.AsTable());
            start = i + 1;
        }
    }
    // Whatever follows the last complete object leaves start short of the end: an unclosed object,
    // the "]" of an array, even a newline.
    EXPECT_EQ(start, body.size()) << "not a run of objects: " << body.substr(start, 200);
    return objects;
}

} // namespace testsupport
