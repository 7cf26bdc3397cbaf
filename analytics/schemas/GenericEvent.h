#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <string>

namespace VTAnalytics::Analytics
{

// An open event whose name the caller sets, with level and stage values and up to five generic
// parameters of each type. Its join key is its name unless set otherwise.
class GenericEvent : public OpenSchema
{
public:
    // The current level and stage of the progress manager (0 without one) and the level client id
    // and attempt count of the use statistics.
    GenericEvent();
    GenericEvent(int level, int stage);

    void SetEventName(const std::string& eventName);
    void SetUniqueKeyForJoin(const std::string& key) { m_uniqueKeyForJoin = key; }
    std::string GetUniqueKeyForJoin() const override { return m_uniqueKeyForJoin; }

    // An index outside 0..4 changes nothing; so do NaN and infinite floats.
    void SetStringParam(int index, const std::string& value);
    void SetIntParam(int index, int value);
    void SetFloatParam(int index, float value);
    void SetBoolParam(int index, bool value);

private:
    std::string m_uniqueKeyForJoin;
};

} // namespace VTAnalytics::Analytics
