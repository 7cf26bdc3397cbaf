/*
 * Holds the one generator behind Random, built on first use.
 */
#include "engine/math/Random.h"

namespace engine
{

RandomGenerator& Random::Generator()
{
    static RandomGenerator generator(0);
    return generator;
}

} // namespace engine
