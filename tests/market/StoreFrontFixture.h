/*
 * Builds a running market for the store and subscription tests, with the services it relies on
 * around it. SetUp creates the services in order of need, hands them to the Zirodadu access points
 * as raw pointers, and initialises the market last, when all of that can be found. The fixture
 * keeps ownership, so the services have to live until the base class has shut down. Tests then
 * steer the market through Settings, SetBoots and the fields of m_interface.
 */
#pragma once

#include "MarketFixture.h"

#include "app/MarketPopUpPrefabs.h"
#include "core/facade/CoreAccess.h"
#include "core/queue/EventsQueue.h"
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CorePopupTemplates.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/web/ContentDelivery.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "market/MarketAccess.h"
#include "market/MarketInterface.h"
#include "services/localisation/TextManager.h"
#include "settings/SettingsManagerFixture.h"
#include "support/SettingsFeed.h"

#include <memory>
#include <string_view>

namespace markettest
{

// The market started by the boot's market step with the game's store pop-up templates and the
// client switch on, among the save store, the use statistics, the start-up queue (not opened),
// the texts, a settings feed and the core UI with its canvas.
class StoreFrontTest : public MarketTest
{
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The pop-up templates are registered before the interfaces below are given their paths.
        VTCore::CorePopupTemplates::Register();
        Tazzaroll::MarketPopUpPrefabs::Register();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(nullptr);
        m_stats = std::make_unique<VTCore::UseStatsManager>();
        // The statistics work on the save store by raw pointer, so m_save is created first here
        // and released last in TearDown.
        m_stats->Initialise(m_save.get());
        m_queue = std::make_unique<VTCore::EventsQueue>();
        // One root object carries both the core UI and the market interface, with the canvas as
        // its child.
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        auto* ui = root->AddComponent<VTCore::CoreUIInterface>();
        ui->m_canvas = engine::RectTransform::Create("CoreCanvas", root->transform())
                           ->gameObject()
                           ->AddComponent<engine::Canvas>();
        ui->m_prefabInfoPopUp = VTCore::CorePopupTemplates::INFO_POPUP_PATH;
        m_coreUI = std::make_unique<VTCore::CoreUI>();
        m_coreUI->Initialise(ui);
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), m_queue.get(), m_stats.get(), nullptr, nullptr,
                                         m_coreUI.get(), nullptr, nullptr, nullptr, nullptr);
        m_texts = std::make_unique<VTLocalisation::TextManager>();
        m_texts->Initialise();
        Zirodadu::InitialiseLocalisationZirodadu(m_texts.get());
        feed = std::make_unique<testsupport::SettingsFeed>();
        m_interface = root->AddComponent<VTMarket::Market::MarketInterface>();
        m_interface->m_prefabSpecialOffer = Tazzaroll::MarketPopUpPrefabs::SPECIAL_OFFER_PATH;
        m_interface->m_prefabSubscriptionFullScreen =
            Tazzaroll::MarketPopUpPrefabs::SUBSCRIPTION_FULL_SCREEN_PATH;
        m_interface->m_subscriptionsClientSwitchEnabled = true;
        market = std::make_unique<VTMarket::Market::MarketManager>();
        // The market is published before it is initialised, so code that runs during Initialise
        // can already reach it through the access point.
        Zirodadu::InitialiseMarketZirodadu(market.get());
        market->Initialise(m_interface);
    }
    void TearDown() override
    {
        VTCore::ContentDelivery::SetBaseUrl("");
        // The base class shuts down first, while the services are still alive. They are then
        // released in reverse order of creation, which keeps the save store valid for the
        // statistics that point to it.
        MarketTest::TearDown();
        feed.reset();
        m_texts.reset();
        m_coreUI.reset();
        m_queue.reset();
        m_stats.reset();
        m_save.reset();
    }

    // The JSON must parse, as the result is dereferenced directly. Delivery goes through the feed,
    // so a test can call this again to change settings while the market runs.
    void Settings(std::string_view json) { feed->Deliver(*settingstest::ParseSettings(json)); }
    // Writes the count straight into the save store, so a test can stand at whichever boot it
    // needs without restarting.
    void SetBoots(int boots) { m_save->SetInt(VTCore::BucketUseStats::STATS_BOOT_COUNT, "", boots); }

    std::unique_ptr<VTCore::SaveDataManager> m_save;
    std::unique_ptr<VTCore::UseStatsManager> m_stats;
    std::unique_ptr<VTCore::EventsQueue> m_queue;
    std::unique_ptr<VTCore::CoreUI> m_coreUI;
    std::unique_ptr<VTLocalisation::TextManager> m_texts;
    std::unique_ptr<testsupport::SettingsFeed> feed;
    // Owned by the root object in the scene, so TearDown does not release it.
    VTMarket::Market::MarketInterface* m_interface = nullptr;
};

} // namespace markettest
