/*
 * Looks up the ids of the two main properties once, on first use, and starts a named-shader
 * material off with white.
 */
#include "engine/rendering/Material.h"

namespace engine
{

int Material::kColor()
{
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::kMainTex()
{
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

Material::Material(std::string shaderName) : m_shader(std::move(shaderName))
{
    m_properties.colors[kColor()] = Color::white();
}

} // namespace engine
