/*
 * Writes a ray to a stream as its origin and direction.
 */
#include "engine/physics/Ray.h"

#include <ostream>

namespace engine
{

std::ostream& operator<<(std::ostream& out, const Ray& ray)
{
    return out << "Origin: " << ray.origin << ", Dir: " << ray.direction;
}

} // namespace engine
