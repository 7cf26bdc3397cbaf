#pragma once

#include "server/requests/BaseServer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VTServer
{

class Currency;
class ResponseObjectHandler;

// The backend bank and its currencies.
class BankServer : public BaseServer
{
public:
    static constexpr const char* CLASS_NAME = "VTServer.BankServer";

    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual void GetBankSuccess(ResponseObjectHandler* handler) = 0;
        virtual void GetBankCacheSuccess(ResponseObjectHandler* handler) = 0;
        virtual void GetBankFail() = 0;
        virtual void GetCurrenciesSuccess(const std::vector<std::shared_ptr<Currency>>& currencies) = 0;
        virtual void GetCurrenciesFail() = 0;
    };

    explicit BankServer(IDelegate* del) : BaseServer(CLASS_NAME), m_delegate(del) {}

    void GetBank(std::int32_t cacheTime);
    // Without a group and with cache time-out 0; cached and fresh answers alike give the list.
    void GetCurrencies();

private:
    IDelegate* m_delegate;
};

} // namespace VTServer
