#pragma once

#include "engine/ui/ImmediateGui.h"

namespace Tundrabit
{

// The memory readout: the device's memory figures as labels and two buttons, one reading them
// again and one asking for a collection; the back key quits.
class test : public engine::GuiBehaviour
{
    ENGINE_COMPONENT(test, "Tundrabit.test")
public:
    static constexpr const char* cy = "<color=cyan>";
    static constexpr const char* li = "<color=lime>";
    static constexpr const char* ce = "</color>";
    static constexpr const char* GET_MEMINFO = "Get MemInfo";
    static constexpr const char* GC_COLLECT = "Native Gc Collect";

    engine::GuiStyle guiStyle;
    engine::GuiStyle bstyle;
    bool isMobile = false;
    int bx = 0;
    int by = 0;

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
};

} // namespace Tundrabit
