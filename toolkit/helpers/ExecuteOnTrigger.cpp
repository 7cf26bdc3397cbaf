/*
 * Passes the start, stay and end of trigger overlaps to the matching handler list, with this
 * component as the source of the call.
 */
#include "toolkit/helpers/ExecuteOnTrigger.h"

#include "toolkit/helpers/ContactForward.h"

namespace DEZarudiza
{

void ExecuteOnTrigger::OnTriggerEnter(engine::Collider* other)
{
    ForwardContact(m_onEnterEvents, this, other);
}
void ExecuteOnTrigger::OnTriggerStay(engine::Collider* other)
{
    ForwardContact(m_onStayEvents, this, other);
}
void ExecuteOnTrigger::OnTriggerExit(engine::Collider* other)
{
    ForwardContact(m_onExitEvents, this, other);
}

} // namespace DEZarudiza
