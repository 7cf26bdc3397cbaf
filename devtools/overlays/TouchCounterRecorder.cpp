/*
 * Counts presses per screen cell in a row by row grid of byte counters and keeps a Base64 copy of
 * it. Update polls the mouse while recording, and UpdateCounter takes positions directly; both
 * pass through Count and then encode the grid again. The grid must be rebuilt whenever its size
 * changes.
 */
#include "devtools/overlays/TouchCounterRecorder.h"

#include "core/crypto/Base64.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace Tundrabit
{

void TouchCounterRecorder::RecreateGrid()
{
    // Widening both factors first keeps the product from overflowing int.
    m_gridCounterData.assign(
        static_cast<std::size_t>(m_recordGridSize.x) * static_cast<std::size_t>(m_recordGridSize.y), 0);
}

void TouchCounterRecorder::ValidateSettings()
{
    // Raises each side to at least 1, so the grid has a cell to count in.
    m_recordGridSize.x = std::max(m_recordGridSize.x, 1);
    m_recordGridSize.y = std::max(m_recordGridSize.y, 1);
    RecreateGrid();
}

void TouchCounterRecorder::StartHeatMap(bool isHTML)
{
    m_isHTML = isHTML;
    RecreateGrid();
    m_startedHeatMap = true;
}

void TouchCounterRecorder::ResetHeatMap()
{
    // Clears the counts and also turns recording on, even after StopHeatMap; m_isHTML is kept.
    RecreateGrid();
    m_base64.clear();
    m_startedHeatMap = true;
}

void TouchCounterRecorder::StopHeatMap()
{
    m_startedHeatMap = false;
}

void TouchCounterRecorder::Count(float x, float yFromTop)
{
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (width <= 0 || height <= 0) return;
    // With 10 columns on a 1080 wide screen, x = 540 falls in column 5, while x = 1080 gives 10
    // and is rejected below.
    const double column = std::floor(static_cast<double>(x) * m_recordGridSize.x / width);
    const double row = std::floor(static_cast<double>(yFromTop) * m_recordGridSize.y / height);
    // A position off the screen (a row or column past either edge) is not counted.
    if (column < 0 || row < 0 || column >= m_recordGridSize.x || row >= m_recordGridSize.y) return;
    const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(m_recordGridSize.x) +
                              static_cast<std::size_t>(column);
    // Guards against a grid size changed without RecreateGrid, when the data may be too short.
    if (index >= m_gridCounterData.size()) return;
    ++m_gridCounterData[index]; // wraps from 255 to 0
}

void TouchCounterRecorder::UpdateCounter(float x, float y)
{
    Count(x, y);
    GetBase64();
}

void TouchCounterRecorder::RecordMousePress(float x, float y)
{
    // The mouse's y runs from the bottom and Count's from the top: 1900 on a 1920 high screen
    // becomes 20.
    Count(x, static_cast<float>(engine::Screen::height()) - y);
}

std::string TouchCounterRecorder::GetBase64()
{
    m_base64 = VTCore::Base64::Encode(
        std::string_view(reinterpret_cast<const char*>(m_gridCounterData.data()), m_gridCounterData.size()));
    return m_base64;
}

void TouchCounterRecorder::Update()
{
    // Polling needs recording on and m_isHTML off; UpdateCounter checks neither.
    if (!m_startedHeatMap || m_isHTML || !engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    RecordMousePress(pointer.x, pointer.y);
    GetBase64();
}

} // namespace Tundrabit
