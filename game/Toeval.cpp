/*
 * Draws the game's uniform values from a 64-bit Mersenne Twister, seeded from the high-resolution
 * clock or from a given seed.
 */
#include "Toeval.h"

#include <chrono>

namespace spel {

KlokToeval::KlokToeval()
    : KlokToeval(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

KlokToeval::KlokToeval(std::uint64_t zaad)
    : m_motor(zaad)
{
}

double KlokToeval::volgende()
{
    // 53 random bits scaled into [0, 1); never 1 itself.
    return static_cast<double>(m_motor() >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace spel
