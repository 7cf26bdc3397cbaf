#pragma once

namespace engine
{
class Object;
} // namespace engine

namespace DEZarudiza
{

class ObjectExt
{
public:
    // At the end of the frame.
    static void Destroy(engine::Object* c);
};

} // namespace DEZarudiza
