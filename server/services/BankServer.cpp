/*
 * Turns Economy requests into calls on the delegate: GetBank passes the answer's handler on as it
 * is, while GetCurrencies first unpacks it into a typed list. The callbacks hold a copy of the
 * delegate pointer and not the server, so the delegate has to outlive the request.
 */
#include "server/services/BankServer.h"

#include "server/documents/Bank.h"
#include "server/documents/Currency.h"
#include "server/requests/BaseOptions.h"
#include "server/requests/Economy.h"
#include "server/response/ResponseObjectHandler.h"

namespace VTServer
{

void BankServer::GetBank(std::int32_t cacheTime)
{
    BaseOptions options;
    options.cacheTimeOut = cacheTime;
    options.requestGroupId = m_requestGroupId;
    IDelegate* del = m_delegate;
    // The same criteria object serves as the hit search and as the one helper search.
    const auto search = std::make_shared<const CacheSearchCriteria>(CacheSearchCriteria::Of<Bank>());
    Economy::GetBank(
        options, search, {search},
        [del](const VTCore::Variant::Table&)
        {
            if (del) del->GetBankFail();
        },
        [del](ResponseObjectHandler* handler)
        {
            if (del) del->GetBankSuccess(handler);
        },
        [del](ResponseObjectHandler* handler)
        {
            if (del) del->GetBankCacheSuccess(handler);
        });
}

void BankServer::GetCurrencies()
{
    BaseOptions options;
    IDelegate* del = m_delegate;
    const auto currencies = [del](ResponseObjectHandler* handler)
    {
        // A null handler is dropped: the delegate then hears neither success nor failure.
        if (!del || !handler) return;
        std::vector<std::shared_ptr<Currency>> list;
        // Unknown ids and hits of another class give null and are skipped, so 3 ids with one
        // unknown make a list of 2, still in answer order.
        for (int i = 0; i < handler->GetNumHits(); ++i)
            if (std::shared_ptr<Currency> currency = handler->GetHitFromIndex<Currency>(i))
                list.push_back(std::move(currency));
        del->GetCurrenciesSuccess(list);
    };
    Economy::GetCurrencies(
        options, std::make_shared<const CacheSearchCriteria>(CacheSearchCriteria::Of<Currency>()),
        [del](const VTCore::Variant::Table&)
        {
            if (del) del->GetCurrenciesFail();
        },
        currencies, currencies);
}

} // namespace VTServer
