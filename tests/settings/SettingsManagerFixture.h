#pragma once

#include "core/facade/Zirodadu.h"
#include "core/json/JsonSerializer.h"
#include "server/cache/ServerCache.h"
#include "server/requests/GameSettingsServer.h"
#include "server/response/ResponseObjectHandler.h"
#include "settings/manager/GameSettingsManager.h"
#include "settings/sections/GameSettings.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace settingstest
{

// A settings document parsed from JSON text.
inline std::shared_ptr<VTGameSettings::GameSettings> ParseSettings(std::string_view json)
{
    bool success = false;
    const VTCore::Variant value = VTCore::JsonSerializer::JsonDecode(json, success);
    EXPECT_TRUE(success && value.IsTable()) << json;
    auto settings = std::make_shared<VTGameSettings::GameSettings>();
    if (value.IsTable()) settings->ParseResponse(value.AsTable(), true);
    return settings;
}

// JSON text of a table holding value under a dotted path: "a.b" and "1" give {"a":{"b":1}}.
inline std::string Nest(std::string_view path, std::string_view value)
{
    const std::size_t dot = path.find('.');
    const std::string key(path.substr(0, dot));
    const std::string inner =
        dot == std::string_view::npos ? std::string(value) : Nest(path.substr(dot + 1), value);
    return "{\"" + key + "\":" + inner + "}";
}

// Stands in for the backend's settings request object: records every request and, when told
// to, answers it before returning, as the backend client does with a fresh cached answer.
class FakeSettingsServer : public VTServer::GameSettingsServer
{
public:
    explicit FakeSettingsServer(IDelegate& del) : GameSettingsServer(del) {}

    void GetGameSettings(std::int32_t cacheTimeOut) override
    {
        cacheTimeOuts.push_back(cacheTimeOut);
        if (answerAtOnce) answerAtOnce(cacheTimeOut);
    }
    std::size_t Requests() const { return cacheTimeOuts.size(); }

    std::vector<std::int32_t> cacheTimeOuts;
    std::function<void(std::int32_t)> answerAtOnce;
};

// Answers as the backend client hands them over: documents stored in the backend cache first
// (newer-wins), then a handler naming them.
class Answers
{
public:
    using Handler = VTServer::ResponseObjectHandler;

    // An answer with document among its helper objects, or as its hit.
    Handler* With(std::shared_ptr<VTGameSettings::GameSettings> document, bool asHelper = true)
    {
        m_cache.SetObject(document->objectID.value_or(""), document);
        const Handler::Documents documents{document};
        m_handlers.push_back(asHelper ? std::make_unique<Handler>(Handler::Documents(), &documents, m_cache)
                                      : std::make_unique<Handler>(documents, nullptr, m_cache));
        return m_handlers.back().get();
    }
    // An answer with neither hits nor helper objects.
    Handler* Empty()
    {
        const Handler::Documents none;
        m_handlers.push_back(std::make_unique<Handler>(none, &none, m_cache));
        return m_handlers.back().get();
    }
    VTServer::ServerCache& Cache() { return m_cache; }

private:
    VTServer::ServerCache m_cache;
    std::vector<std::unique_ptr<Handler>> m_handlers;
};

// Hands the manager its starting document.
struct StartingDocument : VTGameSettings::GameSettingsManager::IDelegate
{
    std::shared_ptr<const VTGameSettings::GameSettings> document;
    std::shared_ptr<const VTGameSettings::GameSettings> GetGameSettings() override { return document; }
};

} // namespace settingstest
