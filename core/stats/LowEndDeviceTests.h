#pragma once

namespace VTCore
{

// The switch "enableLowEndDeviceSupportTest" of the current settings document, read by each
// test when a document arrives; previous when the document or its section is missing.
bool CurrentLowEndDeviceSupportSwitch(bool previous);

// The low-end device measurements as the use statistics hand them out: download speed, the
// average frame rate of the last measured stage, free disk space and free memory. The use
// statistics create them when they initialise and pass every pause notification on.
class LowEndDeviceTests
{
public:
    virtual ~LowEndDeviceTests() = default;
    virtual void DoOnApplicationPause(bool paused) = 0;
    virtual float GetDownloadSpeed() const = 0;
    virtual float GetAverageFPSPerStage() const = 0;
    virtual int GetAvailableDiskSpaceInMB() const = 0;
    virtual int GetAvailableRAMSpaceInMB() const = 0;
};

} // namespace VTCore
