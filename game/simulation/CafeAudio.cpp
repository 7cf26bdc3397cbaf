/*
 * Keeps the installed sound mix in one file-local slot that Install fills and Current reads.
 */
#include "game/simulation/CafeAudio.h"

#include "game/glue/Installed.h"

namespace Tazzaroll
{

namespace
{
Installed<ICafeAudio> s_audio;
} // namespace

ICafeAudio* ICafeAudio::Current()
{
    return s_audio.Get();
}

void ICafeAudio::Install(ICafeAudio* audio, const engine::Object* owner)
{
    s_audio.Install(audio, owner);
}

} // namespace Tazzaroll
