#pragma once

namespace engine
{

class Collider;
class Collision;

// Components that want trigger contacts of their object implement this. The physics step
// calls it on every component of both objects of a pair (and of the objects of their
// rigidbodies) while those objects are active, enabled or not.
class ITriggerListener
{
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

// The same for solid contacts, with a record of the other side.
class ICollisionListener
{
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

} // namespace engine
