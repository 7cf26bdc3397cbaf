/*
 * Asks the UI manager, if there is one, to open the map, and plays the button sound either way.
 */
#include "game/meta/OpenMap.h"

#include "game/meta/MetaSounds.h"
#include "game/ui/UIManager.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

void OpenMap::OpenMapButtonPress()
{
    if (UIManager* ui = UIManager::instance.Get()) ui->OpenMap();
    MetaSounds::Play(&VTAudio::AudioSoundList::buttonPositive);
}

} // namespace Tazzaroll
