#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <string>

namespace Tazzaroll
{

// Grants the shop's store purchases by product code when the store reports them complete,
// whichever button waits for them, if any: a purchase completed after a restart, or after its
// button went, is granted all the same. A completion that comes while no café can grant it (at
// start-up, between café scenes) is stored until the next café's shop grants it, so that no
// purchase the store has acknowledged is lost.
class StorePurchaseGrants : public engine::Behaviour
{
    ENGINE_COMPONENT(StorePurchaseGrants, "Tazzaroll.StorePurchaseGrants")
public:
    // The product codes completed but not yet granted, one a line.
    static constexpr const char* KEY_UNGRANTED = "Ungranted Store Purchases";

    // The shop's grant of each product code.
    std::map<std::string, std::function<void()>, std::less<>> grants;

    StorePurchaseGrants() = default;
    StorePurchaseGrants(const StorePurchaseGrants&) = delete;

    // Starts hearing the store's completions for this engine; before the store starts, so that
    // none delivered at its start is missed. Later calls do nothing.
    static void Listen();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Completed(const std::string& code);
    void GrantStored();

    bool m_started = false;
};

} // namespace Tazzaroll
