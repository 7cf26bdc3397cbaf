/*
 * Draws the figures in the shared meminfo::minf record with immediate mode GUI calls. Start fills
 * the record and picks the sizes for the platform, and OnGUI lays out the buttons and labels anew
 * on each call. The buttons act inside OnGUI before the labels are built, so a new reading shows
 * in the same pass.
 */
#include "devtools/overlays/MemoryReadout.h"

#include "core/stats/meminfo.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include <string>

namespace Tundrabit
{
namespace
{
constexpr int MOBILE_EXTRA_WIDTH = 100;
constexpr int MOBILE_EXTRA_HEIGHT = 35;
constexpr int MOBILE_FONT = 35;
constexpr int DESKTOP_FONT = 22;
} // namespace

void test::Start()
{
    VTCore::meminfo::getMemInfo();
    const auto platform = engine::Application::platform();
    isMobile =
        platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
    // Elsewhere bx and by stay 0, which leaves the buttons at their base size.
    if (isMobile)
    {
        bx = MOBILE_EXTRA_WIDTH;
        by = MOBILE_EXTRA_HEIGHT;
    }
}

void test::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
}

void test::OnGUI()
{
    guiStyle = engine::Gui::skin().label;
    bstyle = engine::Gui::skin().button;
    guiStyle.fontSize = bstyle.fontSize = isMobile ? MOBILE_FONT : DESKTOP_FONT;
    // Needed for the colour tags around the figures to act as markup instead of being printed.
    guiStyle.richText = true;
    const float h = static_cast<float>(engine::Screen::height());
    const float fx = static_cast<float>(bx);
    const float fy = static_cast<float>(by);
    // The top edge moves up as the height grows, so the bottom stays 10 above the screen's edge:
    // on mobile 75 high from h - 85, otherwise 40 high from h - 50.
    if (engine::Gui::Button(engine::Rect(10.f, h - fy - 50.f, fx + 180.f, fy + 40.f), GET_MEMINFO, bstyle))
        VTCore::meminfo::getMemInfo();
    // Starts right of the first button: at x = 315 on mobile, where that one ends at 290, and at
    // 200 otherwise, where it ends at 190.
    if (engine::Gui::Button(engine::Rect(fx + 200.f + 0.15f * fx, h - fy - 50.f, fx + 200.f, fy + 40.f),
                            GC_COLLECT, bstyle))
        VTCore::meminfo::gc_Collect();
    const VTCore::meminfo::Minf& m = VTCore::meminfo::minf;
    const std::pair<const char*, int> figures[] = {
        {"memtotal: \t", m.memtotal},         {"memfree: \t\t", m.memfree},
        {"memavailable: \t", m.memavailable}, {"active: \t\t", m.active},
        {"inactive: \t\t", m.inactive},       {"memcache: \t", m.memcache},
        {"swapcached: \t", m.swapcached},     {"swaptotal: \t", m.swaptotal},
        {"swapfree: \t", m.swapfree},
    };
    int k = 0;
    // Rows are 50 apart from y = 10, so the nine figures end with the one at 410.
    for (const auto& [name, value] : figures)
        engine::Gui::Label(engine::Rect(50.f, 10.f + 50.f * static_cast<float>(k++), 450.f, 40.f),
                           std::string(name) + cy + std::to_string(value) + ce, guiStyle);
    // k is now 9, which puts the total on the next row, at y = 460.
    engine::Gui::Label(engine::Rect(50.f, 10.f + 50.f * static_cast<float>(k), 450.f, 40.f),
                       std::string("Total Free: \t") + li + std::to_string(m.memfree + m.memcache) + ce,
                       guiStyle);
}

} // namespace Tundrabit
