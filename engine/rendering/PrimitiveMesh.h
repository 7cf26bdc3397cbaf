#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace engine
{

class Mesh;

enum class PrimitiveType
{
    Sphere,
    Capsule,
    Cylinder,
    Cube,
    Plane,
    Quad,
};

// The engine's built-in shapes, centred on the origin: a unit cube, a sphere of diameter 1,
// a cylinder of diameter 1 and height 2, a 10 x 10 plane facing up (Y) and a 1 x 1 quad facing
// the viewer (-Z). Front faces wind clockwise as seen from the front.
class PrimitiveMesh
{
public:
    // A new mesh each call, so that callers may change it.
    static std::shared_ptr<Mesh> Create(PrimitiveType type);
    // "box"/"cube", "sphere", "capsule", "cylinder", "plane", "quad", in any case; none for
    // another name.
    static std::optional<PrimitiveType> FromName(std::string_view name);
};

} // namespace engine
