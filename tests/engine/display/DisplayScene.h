/*
 * Builds the common scene for tests that look at rendered pixels. SetUp fixes the screen size and
 * makes the main camera; a test then adds boxes in world units and interface elements in pixels,
 * and renders with a renderer of its own. The canvas is made on first use, so a scene without
 * interface elements has none.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>

namespace displaytest
{

// A small screen (120 x 160) looked at by an orthographic camera from -Z: half height 5, so
// 16 pixels per world unit and the origin at the screen's centre.
class DisplayTest : public testsupport::EngineTest
{
protected:
    // Pixel positions in the tests are worked out from these sizes and the camera's half height:
    // 160 / 10 = 16 a unit. A change to any of them moves them all.
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 160;

    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // Exact blue, by which tests recognise pixels where nothing was drawn.
        camera->SetBackgroundColor(engine::Color::blue());
    }

    // The cube has sides of one unit, so size is in world units. Each box gets a material of its
    // own, and changing one box's colour or fill leaves the others alone.
    engine::MeshRenderer* Box(const std::string& name, const engine::Vector3& at, const engine::Vector3& size,
                              const engine::Color& color)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(size);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::PrimitiveMesh::Create(engine::PrimitiveType::Cube));
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>();
        material->SetColor(color);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    engine::Canvas* Overlay()
    {
        if (!canvas) canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        return canvas;
    }

    // A UI element at a rectangle of screen pixels (bottom-left origin).
    engine::RectTransform* Element(const std::string& name, float x, float y, float w, float h,
                                   engine::Transform* parent = nullptr)
    {
        engine::RectTransform* rt =
            engine::RectTransform::Create(name, parent ? parent : Overlay()->transform());
        // With both anchors and the pivot in the lower-left corner, the anchored position is the
        // offset from the parent's lower-left corner and the size delta is the plain size. For an
        // element with a parent, x and y therefore count from that parent.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return rt;
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

} // namespace displaytest
