#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tazzaroll
{

// The authored data of the café map and the van decoration, read and checked as a whole.
class MetaContent
{
public:
    static constexpr const char* MAP_PATH = "Cafe/Map";
    static constexpr const char* VAN_PATH = "Cafe/Van";
    // Cafés per continent: café n lies on continent n / 10.
    static constexpr int CAFES_PER_CONTINENT = 10;
    static constexpr int VAN_CHOICES = 3;

    struct Marker
    {
        // The café it carries; none for a placeholder past the last café.
        std::optional<int> level;
        // Shown in place of a café's city name.
        std::string label;
        engine::Vector2 position;
    };
    struct Continent
    {
        std::string name;
        engine::Vector2 position;
        std::vector<Marker> markers;
    };
    struct VanChoice
    {
        std::string name;
        engine::Color color;
    };
    struct VanStep
    {
        std::string name;
        engine::Vector3 position;
        engine::Vector3 scale{1.f, 1.f, 1.f};
        std::array<VanChoice, VAN_CHOICES> choices;
    };

    float timeTillConfetti = 0.f;
    std::vector<Continent> continents;
    engine::Vector3 vanPosition;
    engine::Vector3 vanCameraPosition;
    engine::Vector3 vanCameraEuler;
    std::vector<VanStep> vanSteps;

    // Every marker in café order, continents one after another.
    std::vector<const Marker*> Markers() const;

    // Null with `error` naming what does not hold together.
    static std::shared_ptr<const MetaContent> Parse(const std::string& mapJson, const std::string& vanJson,
                                                    std::string& error);
    static std::shared_ptr<const MetaContent> Load(std::string& error);
};

} // namespace Tazzaroll
