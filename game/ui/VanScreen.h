#pragma once

namespace engine
{
class Object;
}

namespace Tazzaroll
{

// The van screen as the café's windows see it: a window opening over it closes its interface
// and gives it back on closing. The van's controller (game/meta/) installs itself while it lives.
class IVanScreen
{
public:
    virtual void CloseMetaUI() = 0;
    virtual void OpenMetaUI() = 0;

    // The van installed, null once it is gone.
    static IVanScreen* Current();
    static void Install(IVanScreen* van, const engine::Object* owner);
    static void Uninstall(const IVanScreen* van);

protected:
    ~IVanScreen() = default;
};

} // namespace Tazzaroll
