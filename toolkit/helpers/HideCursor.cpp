/*
 * Hides the cursor again on each update, undoing a show made in between.
 */
#include "toolkit/helpers/HideCursor.h"

#include "engine/input/Cursor.h"

namespace DEZarudiza
{

void HideCursor::Update()
{
    engine::Cursor::SetVisible(false);
}

} // namespace DEZarudiza
