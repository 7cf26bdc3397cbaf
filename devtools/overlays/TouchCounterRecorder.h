#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tundrabit
{

// Counts presses per cell of a grid over the screen, a byte per cell that wraps at 256; the grid
// is read out as Base64 text, row-major from the top-left cell.
class TouchCounterRecorder : public engine::Behaviour
{
    ENGINE_COMPONENT(TouchCounterRecorder, "Tundrabit.TouchCounterRecorder")
public:
    struct GridSize
    {
        int x = 5;  // columns
        int y = 10; // rows
    };

    GridSize m_recordGridSize;
    bool m_enableDebug = true;
    engine::Color m_cellColor = engine::Color::white();
    float m_fontSizeFactor = 0.5f;
    std::string m_base64;
    std::vector<std::uint8_t> m_gridCounterData;
    bool m_startedHeatMap = false;
    bool m_isHTML = false;

    TouchCounterRecorder() { RecreateGrid(); }

    void StartHeatMap(bool isHTML);
    void ResetHeatMap();
    void StopHeatMap();
    // A position in screen pixels from the top-left corner; counted whether recording or not.
    void UpdateCounter(float x, float y);
    std::string GetBase64();
    // A position in screen pixels from the bottom-left corner, as the pointer reports it.
    void RecordMousePress(float x, float y);
    // What a settings change does: at least one column and row, and a new zeroed grid.
    void ValidateSettings();

protected:
    void Update() override;

private:
    void RecreateGrid();
    void Count(float x, float yFromTop);
};

} // namespace Tundrabit
