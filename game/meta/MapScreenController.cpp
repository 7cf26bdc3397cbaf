/*
 * Drives the café map: it places the current continent, sets the marker looks and plays the
 * progress sequence as coroutines. Enabling the screen sets up positions once, then either runs
 * UnlockSequence or sets the final looks directly. At the end of a continent UnlockSequence hands
 * over to ContinentSequence, which slides to the next one and starts UnlockSequence again in its
 * short form. Zooming relies on the saved map position and scale, so these must be refreshed
 * whenever the map changes. GoToNextLevel moves the game on to the next café.
 */
#include "game/meta/MapScreenController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsLocation.h"
#include "game/ads/InterstitialManager.h"
#include "game/meta/LocationMarker.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/LevelData.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/UIManager.h"

#include <functional>
#include <memory>
#include <string>

namespace Tazzaroll
{

namespace
{
constexpr float MARKER_POP_SECONDS = 0.3f;
constexpr float ZOOM_SECONDS = 0.5f;
constexpr float ZOOM_FACTOR = 3.f;
constexpr float FIRST_ZOOM_DELAY = 0.3f;
// As long as the zoom itself, so the next step starts when the zoom is due to end.
constexpr float AFTER_ZOOM_WAIT = 0.5f;
// Longer than the marker's own effect of about 1.8 seconds, so the icon has popped in before the
// map zooms out.
constexpr float EFFECT_WAIT = 2.5f;
constexpr float SLIDE_SECONDS = 2.f;
constexpr float AFTER_SLIDE_START_WAIT = 1.f;
constexpr float AFTER_UNLOCK_FX_WAIT = 2.f;
constexpr float PUNCH_STRENGTH = 0.1f;
constexpr float PUNCH_SECONDS = 1.f;
constexpr int PUNCH_VIBRATO = 10;
constexpr float PUNCH_ELASTICITY = 1.f;
constexpr float AFTER_PUNCH_WAIT = 1.f;

GameManagerInGame* Manager()
{
    return GameManagerInGame::instance.Get();
}

int LevelNo()
{
    const GameManagerInGame* manager = Manager();
    // Without a manager the map behaves as if the player were at café 0.
    return manager ? manager->levelNo : 0;
}

// The level list holds a café after this one.
bool HasNextCafe(int levelNo)
{
    const GameManagerInGame* manager = Manager();
    // With 12 cafés in the list, café 10 has a successor and café 11 has none.
    return manager && levelNo >= 0 && levelNo + 1 < static_cast<int>(manager->levelList.size());
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}
} // namespace

LocationMarker* MapScreenController::Marker(int cafe) const
{
    // Out-of-range numbers and empty slots both give null, so callers can ask for café + 1 without
    // a bounds check.
    return cafe >= 0 && cafe < static_cast<int>(_locationMarkers.size()) ? _locationMarkers[cafe].Get()
                                                                         : nullptr;
}

engine::GameObject* MapScreenController::Continent(int index) const
{
    return index >= 0 && index < static_cast<int>(continents.size()) ? continents[index].Get() : nullptr;
}

void MapScreenController::ShowContinentName(bool shown)
{
    if (continentName) continentName->gameObject()->SetActive(shown);
}

void MapScreenController::SetUp()
{
    m_setUp = true;
    // Integer division: cafés 0 to 9 give continent 0, café 10 gives continent 1.
    currentContinent = LevelNo() / CAFES_PER_CONTINENT;
    engine::GameObject* shown = Continent(currentContinent);
    if (continentContainer && shown)
    {
        const engine::Vector3 container = continentContainer->position();
        // Shifts the container so that the current continent lands where the container stood. With
        // the container at x 100 and the continent at 1100, the container moves to -900 and
        // carries the continent to 100.
        continentContainer->SetPosition(container + (container - shown->transform()->position()));
    }
    for (const auto& continent : continents)
        Show(continent, false);
    map = shown;
    Show(map, true);
    if (map)
    {
        // Read after the container has moved, since ZoomOut returns the map to exactly this
        // position.
        mapOriginalPos = map->transform()->position();
        mapOriginalScale = map->transform()->localScale();
        if (continentName) continentName->SetText(map->name());
    }
}

void MapScreenController::OnEnable()
{
    if (!m_setUp) SetUp();
    for (const auto& marker : _locationMarkers)
    {
        if (!marker) continue;
        marker->transform()->SetLocalScale(engine::Vector3::zero());
        engine::Tweens::LocalScale(marker->transform(), engine::Vector3::one(), MARKER_POP_SECONDS)
            .SetEase(engine::Ease::InOutBack);
    }
    SetPastUnlockedLevels();
    if (GameManagerInGame* manager = Manager()) manager->controlsActive = false;
    if (justUnlockedNewLevel)
    {
        // Cleared before the sequence starts, so the next showing takes the direct branch.
        justUnlockedNewLevel = false;
        PlayUnlockMapLevelSequence(false, false);
    }
    else
        SetMapUnlockedLevels();
}

void MapScreenController::OnDisable()
{
    if (GameManagerInGame* manager = Manager()) manager->controlsActive = true;
}

void MapScreenController::SetPastUnlockedLevels()
{
    const int levelNo = LevelNo();
    // On the first café, before any sequence has run, there is nothing completed to show.
    if (levelNo == 0 && !alreadyShowedAnimation)
    {
        if (LocationMarker* first = Marker(0)) first->SetUnlocked();
        return;
    }
    for (int cafe = 0; cafe < levelNo; ++cafe)
        if (LocationMarker* marker = Marker(cafe)) marker->SetCompleted();
}

void MapScreenController::SetMapUnlockedLevels()
{
    const int levelNo = LevelNo();
    for (int cafe = 0; cafe < levelNo; ++cafe)
        if (LocationMarker* marker = Marker(cafe)) marker->SetCompleted();
    // At level 3, markers 0 to 2 are completed and marker 4 is unlocked; marker 3 keeps the look
    // it already had. Past the last marker nothing happens.
    if (LocationMarker* next = Marker(levelNo + 1)) next->SetUnlocked();
}

void MapScreenController::PlayUnlockMapLevelSequence(bool unlockFirstLevelOnly, bool unlockNextLevel)
{
    StartCoroutine(UnlockSequence(unlockFirstLevelOnly, unlockNextLevel));
}

// The full form zooms to the finished café, completes it, then zooms to the next one and unlocks
// it. With unlockFirstLevelOnly set, all of that is skipped, and unlockNextLevel then unlocks the
// next marker without an effect.
engine::Routine MapScreenController::UnlockSequence(bool unlockFirstLevelOnly, bool unlockNextLevel)
{
    // Read once, so every step after a wait still refers to the same café. The markers themselves
    // are looked up again after each wait, as they may have gone.
    const int cafe = LevelNo();
    ShowContinentName(false);
    alreadyShowedAnimation = true;
    Show(mapUIButtons, false);
    if (LocationMarker* finished = Marker(cafe)) finished->SetUnlocked();
    if (!unlockFirstLevelOnly)
    {
        co_yield engine::WaitForSeconds{FIRST_ZOOM_DELAY};
        if (LocationMarker* finished = Marker(cafe)) ZoomIn(finished->transform());
        co_yield engine::WaitForSeconds{AFTER_ZOOM_WAIT};
        if (LocationMarker* finished = Marker(cafe)) finished->PlayCompleteLevelEffect();
        co_yield engine::WaitForSeconds{EFFECT_WAIT};
        ZoomOut();
        co_yield engine::WaitForSeconds{AFTER_ZOOM_WAIT};
        // The last café of its continent opens the next continent, when the map has one.
        if ((cafe + 1) % CAFES_PER_CONTINENT == 0 && Continent(currentContinent + 1))
        {
            CompleteContinent();
            co_return;
        }
        if (LocationMarker* next = Marker(cafe + 1))
        {
            ZoomIn(next->transform());
            co_yield engine::WaitForSeconds{AFTER_ZOOM_WAIT};
            if (LocationMarker* marker = Marker(cafe + 1))
            {
                marker->PlayUnlockLevelEffect();
                marker->transform()->SetAsLastSibling();
            }
            co_yield engine::WaitForSeconds{EFFECT_WAIT};
            ZoomOut();
        }
    }
    if (unlockNextLevel)
        if (LocationMarker* next = Marker(cafe + 1)) next->SetUnlocked();
    Show(mapUIButtons, true);
    // Past the last café of the list there is nowhere to go.
    Show(nextLevelButton, HasNextCafe(cafe));
    if (engine::GameObject* continent = Continent(currentContinent); continent && continentName)
        continentName->SetText(continent->name());
    ShowContinentName(true);
}

void MapScreenController::ZoomIn(engine::Transform* targetLocation)
{
    if (!map || !targetLocation) return;
    engine::Transform* mapTransform = map->transform();
    const engine::Vector3 m = mapTransform->position();
    const engine::Vector3 p = targetLocation->position();
    // Moving by three times the offset cancels the growth, so the target ends where the map's
    // origin was. With the map at x 500 and the marker at 600, the map goes to 200 and the marker,
    // now 300 away, sits at 500. This holds for a map that starts at scale one.
    engine::Tweens::Position(mapTransform, m + (m - p) * ZOOM_FACTOR, ZOOM_SECONDS);
    engine::Tweens::LocalScale(mapTransform, engine::Vector3::one() * ZOOM_FACTOR, ZOOM_SECONDS);
}

void MapScreenController::ZoomOut()
{
    if (!map) return;
    engine::Tweens::Position(map->transform(), mapOriginalPos, ZOOM_SECONDS);
    engine::Tweens::LocalScale(map->transform(), mapOriginalScale, ZOOM_SECONDS);
}

void MapScreenController::CompleteContinent()
{
    StartCoroutine(ContinentSequence());
}

engine::Routine MapScreenController::ContinentSequence()
{
    // Both continents are fetched before the index advances; afterwards the same expressions would
    // name different ones.
    engine::GameObject* previous = Continent(currentContinent);
    engine::GameObject* next = Continent(currentContinent + 1);
    if (!next) co_return;
    currentContinent += 1;
    engine::Engine::Instance().Prefs().SetInt(KEY_CURRENT_CONTINENT, currentContinent);
    map = next;
    ShowContinentName(false);
    // The container moves by the distance between the two continents, so the next one arrives
    // where the previous one stood.
    if (continentContainer && previous)
        engine::Tweens::Position(continentContainer.Get(),
                                 continentContainer->position() +
                                     (previous->transform()->position() - next->transform()->position()),
                                 SLIDE_SECONDS);
    // The slide takes 2 seconds, so the effect appears halfway through it, while the continent
    // itself is switched on at 3 seconds, after the slide.
    co_yield engine::WaitForSeconds{AFTER_SLIDE_START_WAIT};
    if (ParticleManager* effects = ParticleManager::instance.Get(); effects && map)
        effects->SpawnUnlockedMapFX(map->transform()->position(), continentContainer.Get());
    co_yield engine::WaitForSeconds{AFTER_UNLOCK_FX_WAIT};
    if (map)
    {
        engine::Tweens::PunchScale(map->transform(), engine::Vector3::one() * PUNCH_STRENGTH, PUNCH_SECONDS,
                                   PUNCH_VIBRATO, PUNCH_ELASTICITY);
        map->SetActive(true);
    }
    co_yield engine::WaitForSeconds{AFTER_PUNCH_WAIT};
    if (map)
    {
        // By now 4 seconds have passed, and both the slide and the punch have had their full time.
        // Saving earlier could record a position or scale from mid-animation, and ZoomOut would
        // return to it.
        mapOriginalPos = map->transform()->position();
        mapOriginalScale = map->transform()->localScale();
    }
    PlayUnlockMapLevelSequence(true, true);
}

void MapScreenController::GoToNextLevel()
{
    const int next = LevelNo() + 1;
    // The flag ignores further presses while the move may still be waiting behind the advert
    // check.
    if (m_movingOn || !HasNextCafe(next - 1)) return;
    m_movingOn = true;
    // Captures the café number by value and looks the manager up again, because the callback may
    // run after this method has returned.
    auto moveOn = [next]
    {
        GameManagerInGame* manager = Manager();
        if (!manager) return;
        const std::string city =
            manager->levelList[next] ? manager->levelList[next]->cityName : std::string();
        manager->GoToLevelByNumber(next);
        engine::PreferenceStore& prefs = engine::Engine::Instance().Prefs();
        // The tip meter starts from zero in the new café.
        prefs.SetFloat(TipMeter::KEY_TIP_METER, 0.f);
        engine::Log::Info("Moved to café ", next, " (", city, ") with starting cash ",
                          prefs.GetFloat(GameManagerInGame::KEY_CASH));
    };
    if (InterstitialManager* gate = InterstitialManager::instance.Get())
        gate->CheckShowAdWithDelay(AdsLocation::InterstitialLocation::NEW_CAFE, moveOn);
    else
        moveOn();
}

} // namespace Tazzaroll
