/*
 * Writes a shared integer into a text at start, either at once or after a delay. It does not watch
 * the value, so later changes show only when UpdateText is called again.
 */
#include "game/ui/UpdateTextBaseOnIntScriptableData.h"

#include "engine/core/Time.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tazzaroll
{

void UpdateTextBaseOnIntScriptableData::Start()
{
    if (addDelay)
        StartCoroutine(WaitAndUpdateText());
    else
        UpdateText();
}

void UpdateTextBaseOnIntScriptableData::UpdateText()
{
    if (text && data) text->SetText(std::to_string(data->Value()));
}

engine::Routine UpdateTextBaseOnIntScriptableData::WaitAndUpdateText()
{
    co_yield engine::WaitForSeconds{delayAmount};
    UpdateText();
}

} // namespace Tazzaroll
