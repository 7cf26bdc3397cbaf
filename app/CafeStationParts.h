#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Renderer;
class Spline;
class Text;
template <typename T> class SharedValue;
using SharedFloat = SharedValue<float>;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
class CustomerSystem;
struct CustomerLineValues;
struct CustomerTemplateRecord;
class Recipe;
class TrackSystem;
class TrackSystemInWorldHUD;
struct LookRecord;
struct PartRecord;
struct StationTypeRecord;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// Keeps an in-world label square to the camera taps are cast from, so that it reads wherever its
// carrier turns.
class FaceTheCamera : public engine::Behaviour
{
    ENGINE_COMPONENT(FaceTheCamera, "Tazzaroll.App.FaceTheCamera")

protected:
    void LateUpdate() override;

private:
    // What the last turn was made from and the local rotation it gave: the same inputs give the
    // same rotation, so the turn is skipped while the camera, the carrier and the label keep still.
    const engine::Transform* m_parent = nullptr;
    engine::Quaternion m_cameraRotation;
    engine::Quaternion m_parentRotation;
    engine::Quaternion m_localRotation;
    bool m_turned = false;
};

// The look's shape and colour on `object` itself; null when the look names no shape.
engine::Renderer* ApplyLook(engine::GameObject& object, const Tazzaroll::LookRecord& look);
// The look as a "Model" child at `at`, so that the object's own scale stays 1 for its children.
engine::Renderer* Model(engine::GameObject& object, const Tazzaroll::LookRecord& look,
                        const engine::Vector3& at = {});
// Fixed parts (placed, scaled and coloured by their records) under `parent`.
void StaticParts(engine::GameObject& parent, const std::vector<Tazzaroll::PartRecord>& parts);
// A text in the world at `at` under `parent`: a small world-space canvas facing the camera. The
// text is on a child of the canvas, so that tweening its scale leaves the canvas's alone.
engine::Text* WorldLabel(engine::GameObject& parent, const std::string& name, const engine::Vector3& at);

// The recipe controller of a station's dish template, with its ingredient objects and markers.
Tazzaroll::Recipe* BuildDish(engine::GameObject& dish, const Tazzaroll::CafeContent& content,
                             const Tazzaroll::StationTypeRecord& type);

// The station's machines along the loop, each bought one behind its buy button, and the buy
// buttons of the extra cup spawners.
void BuildMachines(engine::GameObject& root, Tazzaroll::TrackSystem& track,
                   Tazzaroll::TrackSystemInWorldHUD& hud, engine::Spline& loop,
                   const Tazzaroll::CafeContent& content, const Tazzaroll::StationTypeRecord& type,
                   const std::shared_ptr<engine::SharedFloat>& money);

// The station's line of customers, off until the station is bought.
Tazzaroll::CustomerSystem* BuildCustomerLine(engine::GameObject& root,
                                             const Tazzaroll::CustomerLineValues& values);

// A customer template under `holder`: body, head, hands and an animator that walks and grabs.
engine::GameObject* CustomerTemplate(engine::GameObject& holder,
                                     const Tazzaroll::CustomerTemplateRecord& record);

} // namespace tazzaroll::app
