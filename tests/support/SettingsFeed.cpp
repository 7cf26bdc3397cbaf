#include "support/SettingsFeed.h"

#include "core/facade/Zirodadu.h"

namespace testsupport
{
namespace
{
// Counts the fetches and answers none of them; the test delivers the answers.
class SilentSettingsServer : public VTServer::GameSettingsServer
{
public:
    SilentSettingsServer(IDelegate& del, std::shared_ptr<std::size_t> fetches)
        : GameSettingsServer(del), m_fetches(std::move(fetches))
    {
    }
    void GetGameSettings(std::int32_t) override { ++*m_fetches; }

private:
    std::shared_ptr<std::size_t> m_fetches;
};
} // namespace

SettingsFeed::SettingsFeed() : m_manager(std::make_unique<VTGameSettings::GameSettingsManager>())
{
    m_manager->Initialise(nullptr, std::make_unique<SilentSettingsServer>(*m_manager, m_fetches));
    VTCore::Zirodadu::InitialiseGameSettingsZirodadu(m_manager.get());
}

SettingsFeed::~SettingsFeed() = default;

void SettingsFeed::Deliver(const VTGameSettings::GameSettings& document)
{
    // Under the id and type the backend client gives the settings object.
    auto copy = std::make_shared<VTGameSettings::GameSettings>(document);
    if (!copy->objectID) copy->objectID = VTGameSettings::GameSettings::OBJECT_ID;
    if (!copy->objectType) copy->objectType = "game";
    // Every delivery is news, whatever its time stamps.
    m_cache.RemoveObject(*copy->objectID);
    m_cache.SetObject(*copy->objectID, copy);
    const VTServer::ResponseObjectHandler::Documents helpers{copy};
    m_handlers.push_back(std::make_unique<VTServer::ResponseObjectHandler>(
        VTServer::ResponseObjectHandler::Documents(), &helpers, m_cache));
    m_manager->GetGameSettingsSuccess(m_handlers.back().get());
}

void SettingsFeed::DeliverEmpty()
{
    const VTServer::ResponseObjectHandler::Documents none;
    m_handlers.push_back(std::make_unique<VTServer::ResponseObjectHandler>(none, &none, m_cache));
    m_manager->GetGameSettingsSuccess(m_handlers.back().get());
}

} // namespace testsupport
