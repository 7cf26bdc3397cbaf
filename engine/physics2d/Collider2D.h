#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{

// A 2D collider in the XY plane of its transform. Overlaps are looked for at each fixed step,
// and a pair in which one side is a trigger reports its start to both objects.
class Collider2D : public Behaviour
{
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other)
        : Behaviour(other), m_isTrigger(other.m_isTrigger), m_offset(other.m_offset)
    {
    }

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }
    const Vector2& offset() const { return m_offset; }
    void SetOffset(const Vector2& offset) { m_offset = offset; }

    // World outline: a convex polygon (box) or a centre and radius (circle).
    struct WorldShape
    {
        bool circle = false;
        std::vector<Vector2> corners;
        Vector2 centre;
        float radius = 0.f;
    };
    virtual WorldShape Shape() const = 0;
    bool Overlaps(const Collider2D& other) const;

protected:
    void OnAttached() override;

private:
    bool m_isTrigger = false;
    Vector2 m_offset;
};

// Components that want the start of 2D trigger overlaps of their object implement this.
class ITrigger2DListener
{
public:
    virtual ~ITrigger2DListener() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) = 0;
};

class BoxCollider2D final : public Collider2D
{
    ENGINE_COMPONENT(BoxCollider2D, "BoxCollider2D")
public:
    const Vector2& size() const { return m_size; }
    void SetSize(const Vector2& size) { m_size = size; }
    WorldShape Shape() const override;

private:
    Vector2 m_size{1.f, 1.f};
};

class CircleCollider2D final : public Collider2D
{
    ENGINE_COMPONENT(CircleCollider2D, "CircleCollider2D")
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    WorldShape Shape() const override;

private:
    float m_radius = 0.5f;
};

} // namespace engine
