/*
 * Collects property values in the same kind of sheet as Material, under ids from the same
 * Shader::PropertyToID, so that an entry here and one in a material refer to the same property by
 * the same number. Name overloads resolve the id and pass it on; reads of unset ids give a
 * fallback.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/PropertySheet.h"
#include "engine/rendering/Shader.h"

#include <memory>
#include <string_view>

namespace engine
{

class Texture2D;

// Per-renderer values drawn over the material's without changing it.
class MaterialPropertyBlock
{
public:
    // Lets a caller tell a block with nothing to apply from one with values, without going through
    // the kinds.
    bool isEmpty() const { return m_properties.empty(); }
    void Clear() { m_properties.Clear(); }

    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, const Color& c) { m_properties.colors[id] = c; }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return detail::PropertySheet::Get(m_properties.colors, id, Color()); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { m_properties.floats[id] = v; }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return detail::PropertySheet::Get(m_properties.floats, id, 0.0f); }
    void SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }
    void SetVector(int id, const Vector4& v) { m_properties.vectors[id] = v; }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const
    {
        return detail::PropertySheet::Get(m_properties.vectors, id, Vector4());
    }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t)
    {
        SetTexture(Shader::PropertyToID(name), t);
    }
    void SetTexture(int id, std::shared_ptr<Texture2D> t) { m_properties.textures[id] = std::move(t); }
    std::shared_ptr<Texture2D> GetTexture(int id) const
    {
        return detail::PropertySheet::Get(m_properties.textures, id, std::shared_ptr<Texture2D>());
    }
    // The way to tell an unset property from one set to its fallback: GetFloat gives 0 in both
    // cases.
    bool HasProperty(std::string_view name) const { return m_properties.Has(Shader::PropertyToID(name)); }

    // A reference to the live sheet, so later setters and Clear() show through it.
    const detail::PropertySheet& properties() const { return m_properties; }

private:
    detail::PropertySheet m_properties;
};

} // namespace engine
