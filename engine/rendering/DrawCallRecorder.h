#pragma once

#include "engine/core/Object.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Plane.h"
#include "engine/rendering/MaterialPropertyBlock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Camera;
class Material;
class Mesh;
class Renderer;

// One draw that a GPU would have been given.
struct DrawCall
{
    int frame = 0;
    Ref<Camera> camera;
    Ref<Renderer> renderer;                   // null for a draw without a renderer
    std::shared_ptr<Mesh> mesh;               // for a draw without a renderer
    Matrix4x4 matrix = Matrix4x4::identity(); // its placement
    MaterialPropertyBlock properties;         // and its values over the material's
    std::shared_ptr<Material> material;
    int part = 0; // sub-mesh
    int layer = 0;
    int renderQueue = 0;
    int sortingOrder = 0;
    std::string objectName;
};

// A draw queued through Graphics for the current frame.
struct ImmediateDraw
{
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 matrix = Matrix4x4::identity();
    std::shared_ptr<Material> material;
    int layer = 0;
    Camera* camera = nullptr;
    int subMesh = 0;
    MaterialPropertyBlock properties;
};

// Stands in for the GPU: after each frame's LateUpdate it writes down, per enabled camera
// of an active object (by depth), every enabled renderer of an active object whose layer
// the camera's culling mask takes and whose bounds touch the camera's view, one draw per
// part in render-queue and sorting order, then the queued mesh draws. The last frame's
// list is kept; its draws are written over from one frame to the next rather than built anew.
class DrawCallRecorder
{
public:
    // The recorder of the running engine.
    static DrawCallRecorder& Current();

    const std::vector<DrawCall>& lastFrame() const { return m_lastFrame; }
    int lastFrameNumber() const { return m_frame; }
    bool WasDrawn(const Renderer* renderer, const Camera* camera = nullptr) const;
    size_t CountFor(const Camera* camera) const;

    void Queue(ImmediateDraw draw) { m_queued.push_back(std::move(draw)); }
    void Record(int frame, const std::vector<Camera*>& cameras, const std::vector<Renderer*>& renderers);

private:
    // A renderer some camera's culling mask takes, with what it offers this frame.
    struct Candidate
    {
        Renderer* renderer;
        int layer;
        int parts;
        Bounds bounds;
    };
    // What the last frame's culling found for one candidate place and camera place: most
    // renderers and cameras stand still, so a box tested before against the same view has its
    // answer. The answer depends on nothing but the view's planes and the box (compared bit for
    // bit), so which renderer stands in a place does not matter.
    struct Culled
    {
        std::uint64_t view = 0; // none
        Bounds bounds;
        bool inside = false;
    };
    // What a camera's planes are worked out from: its world placement (by revision) and its
    // projection. Compared bit for bit, so it has no padding.
    struct ViewInputs
    {
        std::uint64_t world = 0; // none
        float fieldOfView = 0.0f;
        float orthographicSize = 0.0f;
        float nearClip = 0.0f;
        float farClip = 0.0f;
        float aspect = 0.0f;
        std::uint32_t orthographic = 0;
    };
    // The planes a camera place was culled with last, and the number that names them.
    struct View
    {
        ViewInputs inputs;
        std::array<Plane, 6> planes;
        std::uint64_t number = 0;
    };
    // The view of camera place `index`: the kept one while the camera's inputs stay, or while the
    // planes worked out anew are the same bit for bit; else a new one.
    const View& ViewOf(size_t index, const Camera& camera);
    // Whether the box touches the view, tested anew and kept in `kept`.
    static bool Retest(Culled& kept, std::uint64_t view, const std::array<Plane, 6>& planes,
                       const Bounds& bounds);
    // Lists in m_taken the candidates that the camera at `place` draws: those of a layer its mask
    // takes whose box touches its view.
    void Take(size_t place, int mask, const View& view);
    // The next draw of the frame: a kept one written over, or a new one.
    DrawCall& NextDraw(size_t& count);
    // Orders the draws [first, last) by render queue, then sorting order, keeping the recorded
    // order among equals.
    void SortByQueue(size_t first, size_t last);

    std::vector<DrawCall> m_lastFrame;
    std::vector<ImmediateDraw> m_queued;
    int m_frame = 0;
    // Kept between frames for their room.
    std::vector<Candidate> m_candidates;
    std::vector<View> m_views;                 // by camera place in the frame
    std::vector<std::vector<Culled>> m_culled; // by camera place, then candidate place
    std::uint64_t m_lastView = 0;
    std::vector<size_t> m_taken; // by the camera being recorded
    struct SortKey
    {
        int renderQueue;
        int sortingOrder;
        bool operator<(const SortKey& other) const
        {
            if (renderQueue != other.renderQueue) return renderQueue < other.renderQueue;
            return sortingOrder < other.sortingOrder;
        }
    };
    std::vector<SortKey> m_keys;
    std::vector<size_t> m_order;
    std::vector<DrawCall> m_sorted;
};

} // namespace engine
