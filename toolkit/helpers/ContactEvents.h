/*
 * Gives each kind of contact argument its own named handler list type, which the forwarding
 * components hold by shared pointer.
 */
#pragma once

#include "engine/ui/UIEvent.h"

namespace engine
{
// Declarations are enough here, since the lists only pass references and pointers.
class Collider;
class Collider2D;
class Collision;
} // namespace engine

namespace DEZarudiza
{

// Scene-bound handler lists of the contact forwarders.
class CollisionEvent : public engine::UIEvent<const engine::Collision&>
{
public:
    CollisionEvent() : UIEvent("CollisionEvent") {}
};

class ColliderEvent : public engine::UIEvent<engine::Collider*>
{
public:
    ColliderEvent() : UIEvent("ColliderEvent") {}
};

class Collider2DEvent : public engine::UIEvent<engine::Collider2D*>
{
public:
    Collider2DEvent() : UIEvent("Collider2DEvent") {}
};

} // namespace DEZarudiza
