/*
 * Prints a rectangle as its labelled corner and size, for logs and diagnostics.
 */
#include "engine/math/Rect.h"

#include <ostream>

namespace engine
{

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

} // namespace engine
