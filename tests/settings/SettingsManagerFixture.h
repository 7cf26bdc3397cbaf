#pragma once

#include "core/facade/Zirodadu.h"
#include "core/json/JsonSerializer.h"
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
struct FakeSettingsServer
{
    std::vector<std::int32_t> cacheTimeOuts;
    std::function<void(std::int32_t)> answerAtOnce;

    VTGameSettings::GameSettingsManager::RequestSender Sender()
    {
        return [this](std::int32_t cacheTimeOut)
        {
            cacheTimeOuts.push_back(cacheTimeOut);
            if (answerAtOnce) answerAtOnce(cacheTimeOut);
        };
    }
    std::size_t Requests() const { return cacheTimeOuts.size(); }
};

// Hands the manager its starting document.
struct StartingDocument : VTGameSettings::GameSettingsManager::IDelegate
{
    std::shared_ptr<const VTGameSettings::GameSettings> document;
    std::shared_ptr<const VTGameSettings::GameSettings> GetGameSettings() override { return document; }
};

} // namespace settingstest
