#pragma once

#include <string>
#include <string_view>

namespace engine
{

// Shader property names as ids: the same name always gives the same id in a process, and
// ids of different names differ.
class Shader
{
public:
    static int PropertyToID(std::string_view name);
    // "" for an id no name was given.
    static std::string PropertyName(int id);
};

} // namespace engine
