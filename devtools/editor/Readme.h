#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Texture2D;
}

namespace Tundrabit
{

// A project template's read-me asset; the editor shows it.
struct Readme
{
    struct Section
    {
        std::string heading;
        std::string text;
        std::string linkText;
        std::string url;
    };

    std::shared_ptr<engine::Texture2D> icon;
    std::string title;
    std::vector<Section> sections;
    bool loadedLayout = false;
};

} // namespace Tundrabit
