#pragma once

#include "engine/display/RenderTarget.h"
#include "engine/display/SceneDrawer.h"
#include "engine/display/UIDrawer.h"

#include <filesystem>
#include <memory>

namespace engine::display
{

class TextDrawer;

// The off-screen renderer: draws what the running engine's scene holds (the 3-D view, then
// the UI) into a target of the screen's size, on the CPU, with no display needed. The
// window shows its frames; screenshots save them.
class FrameRenderer
{
public:
    // Without a usable font (an empty path takes the default one) texts are left out, with
    // one warning.
    explicit FrameRenderer(const std::filesystem::path& fontFile = {});
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    bool hasFont() const { return m_text != nullptr; }
    // The current frame at engine::Screen's size.
    const RenderTarget& Render();
    const RenderTarget& target() const { return m_target; }
    // Renders and writes the frame as a PNG; false, with an error, when it cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    RenderTarget m_target;
    std::unique_ptr<TextDrawer> m_text;
    SceneDrawer m_scene;
    UIDrawer m_ui;
};

// Writes the target as an 8-bit RGB PNG; false, with an error, on failure.
bool WritePng(const RenderTarget& target, const std::filesystem::path& file);

} // namespace engine::display
