/*
 * Draws a frame into a pixel buffer of the current Screen size, the scene first and the UI over
 * it, and can write the result as a PNG. Render returns a reference to the renderer's own target,
 * so the next Render overwrites what the caller holds. SaveScreenshot draws a new frame rather
 * than saving the last one.
 */
#include "engine/display/FrameRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/display/TextDrawer.h"
#include "engine/rendering/Camera.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace engine::display
{
namespace
{
std::unique_ptr<TextDrawer> OpenFont(const std::filesystem::path& fontFile)
{
    const std::filesystem::path file = fontFile.empty() ? TextDrawer::DefaultFontFile() : fontFile;
    if (file.empty())
    {
        Log::Warning("No font found (install fonts-dejavu-core); texts are not drawn");
        return nullptr;
    }
    return TextDrawer::Open(file);
}
} // namespace

// m_ui receives a raw pointer into m_text, so m_text has to be initialised first and outlive it.
// The pointer is null when no font was found.
FrameRenderer::FrameRenderer(const std::filesystem::path& fontFile)
    : m_text(OpenFont(fontFile)), m_ui(m_text.get())
{
}

FrameRenderer::~FrameRenderer() = default;

const RenderTarget& FrameRenderer::Render()
{
    m_target.Resize(Screen::width(), Screen::height());
    // What no camera covers stays black, as on a device; a first camera that clears the whole
    // screen makes that clear redundant.
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Only the first camera counts: it must fill the whole normalised rectangle and clear with a
    // skybox or a solid colour. Otherwise old pixels could show through, so the target is cleared.
    const bool covered = !cameras.empty() && cameras.front()->rect() == Rect(0, 0, 1, 1) &&
                         (cameras.front()->clearFlags() == CameraClearFlags::Skybox ||
                          cameras.front()->clearFlags() == CameraClearFlags::SolidColor);
    if (!covered)
    {
        m_target.Clear(0xff000000u, m_target.bounds());
        m_target.NoteDrawnOver(m_target.bounds());
    }
    m_scene.Draw(m_target);
    m_ui.Draw(m_target);
    return m_target;
}

bool FrameRenderer::SaveScreenshot(const std::filesystem::path& file)
{
    return WritePng(Render(), file);
}

bool WritePng(const RenderTarget& target, const std::filesystem::path& file)
{
    FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out)
    {
        Log::Error("Cannot write the screenshot \"", file.string(), "\"");
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(static_cast<size_t>(target.width()) * 3);
    bool ok = png && info;
    // libpng reports an error in the calls below by jumping back here, which lands in the failure
    // branch and still reaches the cleanup. The row buffer is created before this point so that
    // the jump does not skip its destructor.
    if (ok && setjmp(png_jmpbuf(png)))
        ok = false;
    else if (ok)
    {
        png_init_io(png, out);
        png_set_IHDR(png, info, static_cast<png_uint_32>(target.width()),
                     static_cast<png_uint_32>(target.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 6);
        png_write_info(png, info);
        for (int y = 0; y < target.height(); ++y)
        {
            const uint32_t* src = target.pixels() + static_cast<size_t>(y) * target.width();
            for (int x = 0; x < target.width(); ++x)
            {
                // Red sits in the lowest byte and alpha is dropped: 0xff332211 is written as 0x11,
                // 0x22, 0x33.
                row[x * 3] = static_cast<png_byte>(src[x]);
                row[x * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
                row[x * 3 + 2] = static_cast<png_byte>(src[x] >> 16);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose comes first in the expression so that the file is closed even after a failure; it
    // also flushes, so a full disk may only show up here.
    ok = (std::fclose(out) == 0) && ok;
    if (!ok) Log::Error("Writing the screenshot \"", file.string(), "\" failed");
    return ok;
}

} // namespace engine::display
