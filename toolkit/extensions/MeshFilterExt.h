#pragma once

#include <memory>
#include <string>

namespace engine
{
class Mesh;
class MeshFilter;
} // namespace engine

namespace DEZarudiza
{

class MeshFilterExt
{
public:
    // The filter's shared mesh, made when missing and cleared (no sub-meshes) otherwise, named
    // name; none without a filter.
    static std::shared_ptr<engine::Mesh> PrepareNewShared(engine::MeshFilter* m, const std::string& name);
    // Tangents from the triangles' texture-coordinate gradients; nothing without coordinates.
    static void CalculateTangents(engine::MeshFilter* m);
};

} // namespace DEZarudiza
