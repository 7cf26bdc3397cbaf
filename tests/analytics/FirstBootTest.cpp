#include "AnalyticsFixture.h"

#include "analytics/providers/DebugProvider.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/save/buckets/BucketAnalytics.h"

namespace analyticstest
{
namespace
{

using namespace VTAnalytics::Analytics;

constexpr const char* ENABLED = R"({"streamUploadSettings":{"enabled":true}})";
constexpr const char* DISABLED = R"({"streamUploadSettings":{"enabled":false}})";

class FirstBootTest : public AnalyticsTest
{
protected:
    bool InstallSent() const
    {
        return Zirodadu::Core()->GetBool(VTCore::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, false);
    }
    // The names the debug provider kept; empty without providers.
    std::vector<std::string> DebugNames() const
    {
        std::vector<std::string> names;
        if (manager->Providers().size() < 2) return names;
        const auto* debug = dynamic_cast<const DebugProvider*>(manager->Providers()[1].get());
        if (!debug) return names;
        for (const auto& event : debug->Events())
            names.emplace_back(event.Find("event_info_type")->AsString());
        return names;
    }
};

TEST_F(FirstBootTest, WithoutSettingsTheFirstDocumentDecidesTheProviders)
{
    struct Case
    {
        const char* firstDocument;
        std::size_t providers;
        bool installSent;
    };
    for (const Case c : {Case{ENABLED, 2, true}, Case{DISABLED, 0, false}, Case{"{}", 0, false}})
    {
        SCOPED_TRACE(c.firstDocument);
        StartAnalytics();
        EXPECT_FALSE(manager->ProvidersDecided());
        EXPECT_TRUE(manager->Providers().empty());
        EXPECT_FALSE(InstallSent());

        ReceiveSettings(c.firstDocument);
        EXPECT_TRUE(manager->ProvidersDecided());
        EXPECT_EQ(manager->Providers().size(), c.providers);
        EXPECT_EQ(InstallSent(), c.installSent);
        EXPECT_EQ(DebugNames(),
                  c.installSent ? std::vector<std::string>{"player_install"} : std::vector<std::string>{});
        // Later documents change nothing.
        ReceiveSettings(ENABLED);
        EXPECT_EQ(manager->Providers().size(), c.providers);

        // A later boot with the upload enabled at once sends a still missing install event, once.
        RestartProcess();
        ReceiveSettings(ENABLED);
        StartAnalytics();
        EXPECT_EQ(DebugNames(),
                  c.installSent ? std::vector<std::string>{} : std::vector<std::string>{"player_install"});
        EXPECT_TRUE(InstallSent());
        // Every case from a fresh install.
        FreshInstall();
    }
}

// Offline the first settings come from the backend's cache, which announces nothing: the first
// event after them decides the providers and is kept, with the install event before it.
TEST_F(FirstBootTest, SettingsFromTheCacheDecideTheProvidersAtTheFirstEvent)
{
    StartAnalytics();
    EXPECT_FALSE(manager->ProvidersDecided());
    manager->AddInstantEvent(ActiveMediatorsSchema({{"MEDIATION", true}}));
    EXPECT_FALSE(manager->ProvidersDecided()) << "decided before any settings were in";

    CachedSettings(ENABLED);
    EXPECT_FALSE(manager->ProvidersDecided());
    manager->AddInstantEvent(ActiveMediatorsSchema({{"MEDIATION", true}}));
    EXPECT_TRUE(manager->ProvidersDecided());
    EXPECT_EQ(manager->Providers().size(), 2u);
    EXPECT_EQ(DebugNames(), (std::vector<std::string>{"player_install", "active_mediators"}));
    EXPECT_TRUE(InstallSent());
}

TEST_F(FirstBootTest, SettingsWithTheUploadOffAtStartMeanNoProvidersForTheProcess)
{
    ReceiveSettings(DISABLED);
    StartAnalytics();
    EXPECT_TRUE(manager->ProvidersDecided());
    ReceiveSettings(ENABLED);
    EXPECT_TRUE(manager->Providers().empty());
    EXPECT_FALSE(InstallSent());
}

} // namespace
} // namespace analyticstest
