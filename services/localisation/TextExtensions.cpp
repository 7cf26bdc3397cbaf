/*
 * Changes only the alpha of a text's colour, capping it at 1 without a lower bound.
 */
#include "services/localisation/TextExtensions.h"

#include "engine/ui/Text.h"

#include <algorithm>

namespace VTLocalisation
{

void TextExtensions::SetTextAlpha(engine::Text& text, float alpha)
{
    engine::Color colour = text.color();
    colour.a = std::min(alpha, 1.0f);
    text.SetColor(colour);
}

} // namespace VTLocalisation
