/*
 * Holds a shader name, a draw order and a sheet of property values that callers read and write by
 * name or by integer id. The name overloads turn the name into an id with Shader::PropertyToID and
 * end in the id overloads, which alone index the sheet. The main colour and main texture accessors
 * take the same path with two ids that are looked up once. Reads pass a fallback to the sheet for
 * ids that were not set; writes replace what was stored under the id.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/PropertySheet.h"
#include "engine/rendering/Shader.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

// A forward declaration is enough, as shared pointers to an incomplete type can be held, copied
// and passed on.
class Texture2D;

// A shader by name and the values given to its properties. A new material's main colour
// ("_Color") is white; properties never set read as zero (texture scales as one).
class Material
{
public:
    // Both the starting draw order and the value that a negative queue is turned into.
    static constexpr int kGeometryQueue = 2000;

    explicit Material(std::string shaderName = "Standard");
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& shaderName() const { return m_shader; }
    // Changes the name alone: the property values and the draw order set so far stay as they are.
    void SetShaderName(std::string shader) { m_shader = std::move(shader); }
    // Draw order; -1 takes the shader's (the geometry queue).
    int renderQueue() const { return m_renderQueue; }
    // The fallback is resolved here and not on reading, so renderQueue() does not answer a
    // negative number: setting -1 stores 2000, while 0 stays 0.
    void SetRenderQueue(int queue) { m_renderQueue = queue < 0 ? kGeometryQueue : queue; }

    Color color() const { return GetColor(kColor()); }
    void SetColor(const Color& c) { SetColor(kColor(), c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTex()); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(kMainTex(), std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex()); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(kMainTex(), offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex()); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(kMainTex(), scale); }

    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    // Asks this material's own sheet, not the shader it names.
    bool HasProperty(int id) const { return m_properties.Has(id); }

    // Looks the name up on each call; a caller that sets the same property often can keep the id
    // and use the overload below.
    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, const Color& c) { m_properties.colors[id] = c; }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return detail::PropertySheet::Get(m_properties.colors, id, Color()); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { m_properties.floats[id] = v; }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return detail::PropertySheet::Get(m_properties.floats, id, 0.0f); }
    // Integers are kept as floats, as shaders see them.
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    // Shares the slot of the float with the same id: after SetInt(id, 3), GetFloat(id) gives 3.0,
    // and whichever was set last wins. Beyond 16777216 a float cannot hold every integer, so
    // larger values may come back rounded.
    void SetInt(int id, int v) { SetFloat(id, static_cast<float>(v)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    // The cast cuts off the fraction towards zero, so a stored 2.9 reads as 2 and -2.9 as -2.
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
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
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const
    {
        return GetTexture(Shader::PropertyToID(name));
    }
    std::shared_ptr<Texture2D> GetTexture(int id) const
    {
        return detail::PropertySheet::Get(m_properties.textures, id, std::shared_ptr<Texture2D>());
    }
    void SetTextureOffset(std::string_view name, const Vector2& o)
    {
        SetTextureOffset(Shader::PropertyToID(name), o);
    }
    // Offset and scale are kept apart from the texture, under the texture's property id, so they
    // can be set before it and stay when it is replaced.
    void SetTextureOffset(int id, const Vector2& o) { m_properties.textureOffsets[id] = o; }
    Vector2 GetTextureOffset(std::string_view name) const
    {
        return GetTextureOffset(Shader::PropertyToID(name));
    }
    Vector2 GetTextureOffset(int id) const
    {
        return detail::PropertySheet::Get(m_properties.textureOffsets, id, Vector2(0.0f, 0.0f));
    }
    void SetTextureScale(std::string_view name, const Vector2& s)
    {
        SetTextureScale(Shader::PropertyToID(name), s);
    }
    void SetTextureScale(int id, const Vector2& s) { m_properties.textureScales[id] = s; }
    Vector2 GetTextureScale(std::string_view name) const
    {
        return GetTextureScale(Shader::PropertyToID(name));
    }
    Vector2 GetTextureScale(int id) const
    {
        // A scale multiplies, so the neutral fallback is one, where the offset's is zero.
        return detail::PropertySheet::Get(m_properties.textureScales, id, Vector2(1.0f, 1.0f));
    }

    const detail::PropertySheet& properties() const { return m_properties; }

private:
    // Functions and not constants, since the ids come from a call at run time.
    static int kColor();
    static int kMainTex();

    std::string m_name;
    std::string m_shader;
    int m_renderQueue = kGeometryQueue;
    detail::PropertySheet m_properties;
};

} // namespace engine
