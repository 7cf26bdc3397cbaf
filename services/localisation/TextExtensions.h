#pragma once

namespace engine
{
class Text;
} // namespace engine

namespace VTLocalisation
{

class TextExtensions
{
public:
    // Sets the text colour's alpha to min(alpha, 1), keeping red, green and blue.
    static void SetTextAlpha(engine::Text& text, float alpha);
};

} // namespace VTLocalisation
