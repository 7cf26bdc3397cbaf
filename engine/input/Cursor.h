#pragma once

namespace engine
{

// The system pointer cursor's visibility; every new engine starts with it shown.
class Cursor
{
public:
    static bool visible();
    static void SetVisible(bool visible);
};

} // namespace engine
