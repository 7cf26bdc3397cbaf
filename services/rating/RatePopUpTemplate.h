#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace VTRating
{

// The framework's rating popup template, registered as a prefab by resource path: five star
// buttons (the first passes one star), the confirm button, a not-now button and the
// input-blocking layer, with the popup's texts in the current language.
class RatePopUpTemplate
{
public:
    static constexpr const char* PATH = "Popups/RatePopUp";
    static constexpr const char* KEY_NOT_NOW = "RatingWidget.NotNow";
    static constexpr int STAR_COUNT = 5;
    // Length in seconds of a star's "Empty" and "FilledIn" states.
    static constexpr float STAR_STATE_LENGTH = 0.2f;

    static void Register();
    static void Build(engine::GameObject& root);
};

} // namespace VTRating
