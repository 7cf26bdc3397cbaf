#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
class Canvas;
class GameObject;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace tazzaroll::app::WindowParts
{

// A canvas of its own above the HUD, scaled from the phone layout.
engine::Canvas* WindowCanvas(const char* name, engine::Transform* parent, int sortingOrder);
// A plain sprite of one colour, named for what it shows.
std::shared_ptr<const engine::Sprite> ColourSprite(const std::string& name, engine::Color colour);
// Pictures drawn in one colour and its shades, clear around them: a disc, a coffee coin (a coin
// with its rim and a bean), a banknote (with its border and middle medallion), an ad pass (a
// ticket with notched sides, a play sign and a perforation), a video (a white play sign on a
// rounded screen with a darker rim).
enum class Picture
{
    Disc,
    CoffeeCoin,
    Cash,
    AdPass,
    Video,
    // A round ink stamp with a tick, as pressed on a loyalty card's cup.
    Stamp,
    // The four kinds of dish a station serves, as on its cup counter and restock menus.
    HotCup,
    IceCup,
    Plate,
    Bowl,
};
std::shared_ptr<const engine::Sprite> PictureSprite(const std::string& name, Picture picture,
                                                    engine::Color colour);
// The four dishes' icons, in their palette colours.
struct DishSprites
{
    std::shared_ptr<const engine::Sprite> hotCup, iceCup, plate, bowl;
};
DishSprites DishPictures();
// A full-screen dimmed window, hidden, with a centred panel; answers the panel.
engine::Transform* Window(const char* name, engine::Transform* parent, engine::Vector2 panelSize,
                          engine::GameObject*& window);

} // namespace tazzaroll::app::WindowParts
