/*
 * Passes each 2D trigger entry to one handler list; stay and exit are not forwarded.
 */
#include "toolkit/helpers/ExecuteOnTrigger2D.h"

#include "toolkit/helpers/ContactForward.h"

namespace DEZarudiza
{

void ExecuteOnTrigger2D::OnTriggerEnter2D(engine::Collider2D* other)
{
    ForwardContact(m_events, this, other);
}

} // namespace DEZarudiza
