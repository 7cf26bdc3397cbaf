/*
 * Passes the start, stay and end of each solid contact to the handler list of that phase, with
 * this component as the source; ForwardContact skips a null list.
 */
#include "toolkit/helpers/ExecuteOnCollision.h"

#include "toolkit/helpers/ContactForward.h"

namespace DEZarudiza
{

void ExecuteOnCollision::OnCollisionEnter(const engine::Collision& collision)
{
    ForwardContact(m_onEnterEvents, this, collision);
}
void ExecuteOnCollision::OnCollisionStay(const engine::Collision& collision)
{
    ForwardContact(m_onStayEvents, this, collision);
}
void ExecuteOnCollision::OnCollisionExit(const engine::Collision& collision)
{
    ForwardContact(m_onExitEvents, this, collision);
}

} // namespace DEZarudiza
