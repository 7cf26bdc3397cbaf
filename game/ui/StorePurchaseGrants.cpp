/*
 * Carries completed store purchases to the shop's grant functions, or keeps their codes in the
 * preferences until a shop can run them. One listener per engine run feeds Completed, which grants
 * directly if the current shop has started and otherwise appends the code to the stored list.
 * Start then works through that list, so the grants map must be filled before Start runs.
 */
#include "game/ui/StorePurchaseGrants.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "market/MarketEvents.h"
#include "server/documents/Product.h"

#include <sstream>
#include <vector>

namespace Tazzaroll
{

namespace
{
engine::Ref<StorePurchaseGrants> s_current;
bool s_listening = false;
// Statics outlive an engine reset. Clearing s_listening lets the next Listen register again.
const bool s_resetRegistered = (engine::Engine::AddResetHook(
                                    []
                                    {
                                        s_current = nullptr;
                                        s_listening = false;
                                    }),
                                true);

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

// Reads one code a line, so "a\nb\n" gives two codes. Blank lines are skipped and duplicates kept,
// as each stands for its own purchase.
std::vector<std::string> Stored()
{
    std::vector<std::string> codes;
    std::istringstream lines(Prefs().GetString(StorePurchaseGrants::KEY_UNGRANTED));
    for (std::string code; std::getline(lines, code);)
        if (!code.empty()) codes.push_back(code);
    return codes;
}

void Store(const std::vector<std::string>& codes)
{
    std::string text;
    for (const std::string& code : codes)
        text += code + "\n";
    if (text.empty())
        Prefs().DeleteKey(StorePurchaseGrants::KEY_UNGRANTED);
    else
        Prefs().SetString(StorePurchaseGrants::KEY_UNGRANTED, text);
    // On disk at once: the store has been told the purchase is complete.
    Prefs().Save();
}
} // namespace

void StorePurchaseGrants::Listen()
{
    (void)s_resetRegistered;
    if (s_listening) return;
    s_listening = true;
    VTMarket::Events::MarketEvents::ProductPurchasedWithProduct.Add(
        [](const VTServer::Product& product) { Completed(product.code.value_or("")); });
}

void StorePurchaseGrants::Awake()
{
    Listen();
    s_current = this;
}

void StorePurchaseGrants::Start()
{
    // From here on Completed grants directly; earlier completions go to the stored list, which is
    // read next.
    m_started = true;
    GrantStored();
}

void StorePurchaseGrants::OnDestroy()
{
    // Another shop may have become current already; its registration must not be wiped by the old
    // one going away.
    if (s_current.Get() == this) s_current = nullptr;
}

void StorePurchaseGrants::Completed(const std::string& code)
{
    if (code.empty()) return;
    StorePurchaseGrants* shop = s_current.Get();
    if (shop && shop->m_started)
    {
        const auto grant = shop->grants.find(code);
        // Not a shop pack (another screen's product): nothing for the shop to grant.
        if (grant == shop->grants.end()) return;
        engine::Log::Info("Store purchase granted: ", code);
        grant->second();
        return;
    }
    engine::Log::Info("Store purchase kept until a café grants it: ", code);
    auto codes = Stored();
    codes.push_back(code);
    Store(codes);
}

void StorePurchaseGrants::GrantStored()
{
    // Works on a copy, so codes stored while a grant runs do not disturb the loop.
    const auto codes = Stored();
    if (codes.empty()) return;
    // Cleared first, so that a grant that completes another purchase does not lose it.
    Store({});
    for (const std::string& code : codes)
    {
        const auto grant = grants.find(code);
        // The list is already cleared, so a code without a grant is logged and not kept for later.
        if (grant == grants.end())
        {
            engine::Log::Warning("A completed store purchase of \"", code, "\" is no shop pack: not granted");
            continue;
        }
        engine::Log::Info("Store purchase granted: ", code);
        grant->second();
    }
}

} // namespace Tazzaroll
