/*
 * Builds three pieces of interface in code, the café map, the finished-café pop-up and the HUD's
 * map button, and leaves each inactive in the UI manager's meta window views. Buttons reach the
 * map controller, the markers and the UI manager through listeners wired as the parts are made.
 * The confetti timing goes onto an effect that must already stand under the scene root. One small
 * behaviour works on afterwards and fits the map to the height the banner ads leave.
 */
#include "app/CafeMap.h"

#include "ads/AdsAccess.h"
#include "app/CafePalette.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/facade/Zirodadu.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/LocationMarker.h"
#include "game/meta/MapScreenController.h"
#include "game/meta/MetaContent.h"
#include "game/meta/OpenMap.h"
#include "game/meta/UnlockedMapParticlesController.h"
#include "game/simulation/CafeContent.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <functional>
#include <string>

namespace tazzaroll::app
{
namespace
{
using SceneUi::Label;
using SceneUi::OnUI;
using SceneUi::Panel;
using SceneUi::UIButton;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace Parts = VTCore::PopupTemplateParts;

constexpr Color SEA_COLOUR(0.45f, 0.7f, 0.85f, 1.f);
constexpr Color LAND_COLOUR(0.85f, 0.8f, 0.6f, 1.f);
constexpr Color LOCK_COLOUR(0.45f, 0.45f, 0.5f, 1.f);
constexpr float PARTICLE_SECONDS = 1.f;
const Vector2 MARKER_SIZE{120.f, 120.f};
const Vector2 LAND_SIZE{900.f, 1500.f};

// A one-shot effect: looping is off, and emission and particle life both last one second, so a
// particle born at the very end is gone after two. The object comes back inactive and has to be
// activated before it can play.
engine::ParticleSystem* Effect(const char* name, engine::Transform* parent)
{
    GameObject* object = GameObject::Create(name, parent);
    // A reference, so that the settings below land in the component itself; a copy would take them
    // and be dropped.
    auto& main = object->AddComponent<engine::ParticleSystem>()->main();
    main.loop = false;
    main.duration = PARTICLE_SECONDS;
    main.startLifetime = PARTICLE_SECONDS;
    object->SetActive(false);
    return object->GetComponent<engine::ParticleSystem>();
}

// Builds one café's spot on the map. The root carries the marker and its button, and the icons are
// child panels of the same size laid over it. The root's own panel has zero alpha, so it gives the
// button its area without being seen.
LocationMarker* BuildMarker(engine::Transform* continent, int cafe, const MetaContent::Marker& record,
                            const CafeContent* content)
{
    engine::Image* base = Panel(("Marker " + std::to_string(cafe)).c_str(), continent, MARKER_SIZE,
                                record.position, Color(1.f, 1.f, 1.f, 0.f));
    GameObject* object = base->gameObject();
    auto* marker = object->AddComponent<LocationMarker>();
    // The index is tested first: with five levels, 4 is linked and 5 gets no level data, nor does
    // a record without a level or a build without content. The city name below then falls back to
    // the record's label.
    if (content && record.level && *record.level < static_cast<int>(content->LevelList().size()))
        marker->_levelData = content->LevelList()[*record.level];
    marker->locationIcon =
        Panel("Location Icon", object->transform(), MARKER_SIZE, {}, Palette::kCoral)->gameObject();
    marker->lockIcon = Panel("Lock Icon", object->transform(), MARKER_SIZE, {}, LOCK_COLOUR)->gameObject();
    marker->checkMarkIcon =
        Panel("Check Mark", object->transform(), MARKER_SIZE, {}, Palette::kGreen)->gameObject();
    marker->locationIcon->SetActive(false);
    marker->checkMarkIcon->SetActive(false);
    marker->completingParticle = Effect("Completing Particle", object->transform());
    marker->completedLevelEffect = Effect("Completed Level Effect", object->transform());
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(SceneUi::TapsUI);
    // The listener captures a handle and looks the marker up at each tap, instead of keeping a raw
    // pointer.
    const engine::Ref<LocationMarker> target(marker);
    button->onClick.AddListener(
        [target]
        {
            if (LocationMarker* chosen = target.Get()) chosen->SelectLocation();
        });
    // Locked at first: the map's looks open the completed cafés and the next one.
    button->SetInteractable(false);
    marker->locationButton = button;
    marker->cityName = Label("City Name", object->transform(), Vector2(360.f, 60.f), Vector2(0.f, -95.f), 36,
                             marker->_levelData ? marker->_levelData->cityName : record.label);
    return marker;
}

// The map's layout is made for the whole screen: while banners are on it is drawn smaller, from the
// top of the screen down to the banner's strip, the same in every part, and its sea goes on under
// the strip. On the map's own object ahead of its controller, so that the map is placed in its
// final size when the controller first centres the continent.
class MapLayoutAboveTheBanner : public engine::Behaviour
{
    ENGINE_COMPONENT(MapLayoutAboveTheBanner, "Tazzaroll.App.MapLayoutAboveTheBanner")
public:
    engine::Ref<engine::RectTransform> layout;

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    // Shrinks the layout evenly to the share of the height that is free. On a screen 2000 high
    // with a strip of 200 the scale is 1800 / 2000 = 0.9; with no ads service, or banners off, the
    // strip is 0 and the scale goes back to 1.
    void Fit()
    {
        engine::RectTransform* rect = layout.Get();
        const float height = static_cast<float>(engine::Screen::height());
        if (!rect || !(height > 0.f)) return;
        auto* ads = VTCore::Zirodadu::Ads();
        // The strip is held between 0 and half the screen, so the scale stays from 0.5 to 1: a
        // reported 1500 on a screen of 2000 counts as 1000.
        const float strip =
            ads && ads->GetBannerAdsEnabled() ? std::clamp(ads->GetBannersHeight(), 0.f, height / 2.f) : 0.f;
        const float scale = (height - strip) / height;
        // Comparing x is enough because x and y are set together. The same inputs give exactly the
        // same float, so a steady banner causes no write.
        if (rect->transform()->localScale().x != scale)
            rect->transform()->SetLocalScale(engine::Vector3(scale, scale, 1.f));
    }
};

// The continent-unlock effect of the effects manager times its confetti.
void DressUnlockEffect(GameObject& root, const MetaContent& meta)
{
    engine::Transform* holder = root.transform()->Find("Particle Manager");
    auto* effects = holder ? holder->gameObject()->GetComponent<ParticleManager>() : nullptr;
    GameObject* effect = effects ? effects->unlockedMapFX.Get() : nullptr;
    // A controller already present means the effect has its timing; a second build then adds
    // neither another controller nor more confetti.
    if (!effect || effect->GetComponent<UnlockedMapParticlesController>()) return;
    auto* timing = effect->AddComponent<UnlockedMapParticlesController>();
    timing->timeTillConfetti = meta.timeTillConfetti;
    timing->energySpread = effect->GetComponent<engine::ParticleSystem>();
    GameObject* confetti = Effect("Confetti", effect->transform())->gameObject();
    timing->confetti = confetti;
}

GameObject* BuildMapScreen(engine::Transform* windows, const CafeContent* content, const MetaContent& meta)
{
    GameObject* screen = Parts::Stretch(engine::RectTransform::Create("Map Screen", windows))->gameObject();
    // Switched off before the components are added, so that the banner fitting has its layout
    // before its first OnEnable.
    screen->SetActive(false);
    screen->AddComponent<engine::Image>()->SetColor(SEA_COLOUR);
    engine::RectTransform* layoutRect =
        Parts::Stretch(engine::RectTransform::Create("Map Layout", screen->transform()));
    // With the pivot at the top centre, scaling pulls the layout towards the top edge, and the
    // space it gives up lies at the bottom.
    layoutRect->SetPivot(Vector2(0.5f, 1.f));
    screen->AddComponent<MapLayoutAboveTheBanner>()->layout = layoutRect;
    auto* controller = screen->AddComponent<MapScreenController>();
    engine::Transform* layout = layoutRect->transform();
    engine::Transform* container =
        Parts::Stretch(engine::RectTransform::Create("Continent Container", layout))->transform();
    controller->continentContainer = container;
    // Counts on across the continents: with three markers on the first, the second starts at
    // Marker 3. The number equals the marker's index in the controller's list, because both grow
    // together.
    int cafe = 0;
    for (const MetaContent::Continent& record : meta.continents)
    {
        engine::Image* land = Panel(record.name.c_str(), container, LAND_SIZE, record.position, LAND_COLOUR);
        controller->continents.push_back(land->gameObject());
        for (const MetaContent::Marker& marker : record.markers)
            controller->_locationMarkers.push_back(BuildMarker(land->transform(), cafe++, marker, content));
    }
    // Reading front() makes at least one continent in the content a precondition of this function.
    controller->continentName = Label("Continent Name", layout, Vector2(800.f, 100.f), Vector2(0.f, 860.f),
                                      64, meta.continents.front().name);
    // The controller holds this box, not the button in it. The next-café button hangs on the
    // layout instead, so it can be shown or hidden apart from the box.
    GameObject* buttons =
        Parts::Box("Map Buttons", layout, Vector2(1080.f, 200.f), Vector2(0.f, -820.f))->gameObject();
    UIButton("Close Button", buttons->transform(), Vector2(300.f, 120.f), Vector2(-300.f, 0.f), "Back",
             OnUI(&UIManager::CloseMap));
    controller->mapUIButtons = buttons;
    const engine::Ref<MapScreenController> map(controller);
    GameObject* next =
        UIButton("Next Cafe Button", layout, Vector2(420.f, 130.f), Vector2(180.f, -820.f), "Next café",
                 [map]
                 {
                     if (MapScreenController* current = map.Get()) current->GoToNextLevel();
                 })
            ->gameObject();
    next->SetActive(false);
    controller->nextLevelButton = next;
    return screen;
}

// There are two ways out: "Map" hides the pop-up itself and then tells the UI manager, while
// "Stay" goes straight to the manager's DeclinedGoToNextCafe.
GameObject* BuildFinishedCafePopUp(engine::Transform* windows)
{
    GameObject* root = engine::RectTransform::Create("Finished Cafe Pop Up", windows)->gameObject();
    engine::Transform* panel = Parts::Frame(*root, Vector2(860.f, 700.f));
    Label("Title", panel, Vector2(780.f, 120.f), Vector2(0.f, 240.f), 64, "Café finished!");
    Label("Text", panel, Vector2(780.f, 160.f), Vector2(0.f, 80.f), 44, "The next café is yours.");
    const engine::Ref<GameObject> popUp(root);
    UIButton("Go To Map Button", panel, Vector2(360.f, 130.f), Vector2(-190.f, -200.f), "Map",
             [popUp]
             {
                 // The pop-up gives way to the map it leads to.
                 if (popUp) popUp->SetActive(false);
                 if (UIManager* ui = UIManager::instance.Get()) ui->CloseNewCafePopup();
             });
    UIButton("Stay Button", panel, Vector2(360.f, 130.f), Vector2(190.f, -200.f), "Stay",
             OnUI(&UIManager::DeclinedGoToNextCafe));
    root->SetActive(false);
    return root;
}
} // namespace

void BuildCafeMap(GameObject& root, engine::Transform* windows, UIManager& ui, const CafeContent* content,
                  const MetaContent& meta)
{
    ui.metaWindows().views().mapScreen = BuildMapScreen(windows, content, meta);
    ui.metaWindows().views().finishedCafePopUp = BuildFinishedCafePopUp(windows);
    DressUnlockEffect(root, meta);

    // The HUD's map button, shown once the next café is bought.
    if (!ui.inGameUI) return;
    // Created without an action, because the handler that opens the map is a component added to
    // this same button just below, and its listener follows.
    engine::Button* button = UIButton("Map Button", ui.inGameUI->transform(), Vector2(200.f, 110.f),
                                      Vector2(-420.f, 620.f), "Map", {}, Palette::kBlue);
    auto* open = button->gameObject()->AddComponent<OpenMap>();
    const engine::Ref<OpenMap> target(open);
    button->onClick.AddListener(
        [target]
        {
            if (OpenMap* handler = target.Get()) handler->OpenMapButtonPress();
        });
    button->gameObject()->SetActive(false);
    ui.metaWindows().views().mapUIButton = button->gameObject();
}

} // namespace tazzaroll::app
