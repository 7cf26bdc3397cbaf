/*
 * Gives each upgrade button below this object its place in the shake wave, counting from 0, plus
 * the shared delays.
 */
#include "toolkit/upgrades/UpgradeButtonGroup.h"

#include "engine/scene/GameObject.h"
#include "toolkit/upgrades/UpgradeButton.h"

namespace DEZarudiza
{

void UpgradeButtonGroup::Start()
{
    int index = 0;
    for (UpgradeButton* button : gameObject()->GetComponentsInChildren<UpgradeButton>())
        button->SetWaveAnimParams(index++, m_waveButtonDelay, m_waveDelay);
}

} // namespace DEZarudiza
