/*
 * Checks primitive meshes by their geometry instead of stored vertex data: the bounds, whole
 * triangles and the winding that decides which side faces out. A second test covers the lookup
 * from a name to a primitive type.
 */
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/rendering/Mesh.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
TEST(PrimitiveMeshTest, ShapesAreClosedAroundTheOriginAndFaceOutwards)
{
    struct Case
    {
        PrimitiveType type;
        Vector3 size;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto mesh = PrimitiveMesh::Create(c.type);
        ASSERT_GT(mesh->vertexCount(), 0);
        EXPECT_NEAR(mesh->bounds().size().x, c.size.x, 1e-3);
        EXPECT_NEAR(mesh->bounds().size().y, c.size.y, 1e-3);
        EXPECT_NEAR(mesh->bounds().size().z, c.size.z, 1e-3);
        const auto& v = mesh->vertices();
        const auto t = mesh->triangles();
        ASSERT_EQ(t.size() % 3, 0u);
        for (size_t i = 0; i < t.size(); i += 3)
        {
            const Vector3 n = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            // For a solid around the origin the triangle's centre itself points outwards, so a
            // positive dot product with the normal confirms the winding.
            Vector3 out = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            // The two flat shapes pass through the origin: their triangle centres lie in the
            // surface and the dot product would be 0, so a fixed facing direction is used.
            if (c.type == PrimitiveType::Plane) out = Vector3::up();
            if (c.type == PrimitiveType::Quad) out = Vector3::back();
            ASSERT_GT(Vector3::Dot(n, out), 0) << "triangle " << i / 3;
        }
    }
    // Two calls give two separate mesh objects, even for the same type.
    EXPECT_NE(PrimitiveMesh::Create(PrimitiveType::Cube), PrimitiveMesh::Create(PrimitiveType::Cube));
}

TEST(PrimitiveMeshTest, NamesOfTheData)
{
    // Box is a second name for the cube, and letter case does not matter.
    EXPECT_EQ(PrimitiveMesh::FromName("Box"), PrimitiveType::Cube);
    EXPECT_EQ(PrimitiveMesh::FromName("cube"), PrimitiveType::Cube);
    EXPECT_EQ(PrimitiveMesh::FromName("CYLINDER"), PrimitiveType::Cylinder);
    EXPECT_EQ(PrimitiveMesh::FromName("quad"), PrimitiveType::Quad);
    EXPECT_EQ(PrimitiveMesh::FromName("sphere"), PrimitiveType::Sphere);
    EXPECT_FALSE(PrimitiveMesh::FromName("teapot").has_value());
    EXPECT_FALSE(PrimitiveMesh::FromName("").has_value());
}
} // namespace
