#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class LocationMarker;

// The café map: one marker per café in café order, ten cafés to a continent. Its first showing
// after a scene load plays the progress sequence (the finished café completed, the next one
// unlocked, or the slide to the next continent); later showings only set the markers' looks.
class MapScreenController : public engine::Behaviour
{
    ENGINE_COMPONENT(MapScreenController, "Tazzaroll.MapScreenController")
public:
    static constexpr const char* KEY_CURRENT_CONTINENT = "CurrentContinent";
    static constexpr int CAFES_PER_CONTINENT = 10;

    // Index = café number.
    std::vector<engine::Ref<LocationMarker>> _locationMarkers;
    engine::Ref<engine::GameObject> mapUIButtons;
    bool justUnlockedNewLevel = true;
    engine::Ref<engine::GameObject> map;
    engine::Vector3 mapOriginalPos;
    engine::Vector3 mapOriginalScale{1.f, 1.f, 1.f};
    bool alreadyShowedAnimation = false;
    // Each continent's object name is the name shown to the player.
    std::vector<engine::Ref<engine::GameObject>> continents;
    engine::Ref<engine::Transform> continentContainer;
    int currentContinent = 0;
    engine::Ref<engine::GameObject> nextLevelButton;
    engine::Ref<engine::Text> continentName;

    MapScreenController() = default;
    MapScreenController(const MapScreenController&) = delete;

    void GoToNextLevel();
    void ZoomIn(engine::Transform* targetLocation);
    void ZoomOut();
    void CompleteContinent();
    void PlayUnlockMapLevelSequence(bool unlockFirstLevelOnly, bool unlockNextLevel);
    void SetPastUnlockedLevels();
    void SetMapUnlockedLevels();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUp();
    engine::Routine UnlockSequence(bool unlockFirstLevelOnly, bool unlockNextLevel);
    engine::Routine ContinentSequence();
    LocationMarker* Marker(int cafe) const;
    engine::GameObject* Continent(int index) const;
    void ShowContinentName(bool shown);

    bool m_setUp = false;
    // The next café is asked for: further presses wait for it.
    bool m_movingOn = false;
};

} // namespace Tazzaroll
