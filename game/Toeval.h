#pragma once

#include "game/Spel.h"

#include <random>

namespace spel {

// The run's random source: seeded once from the clock, so a child meets other exercises at
// every start.
class KlokToeval : public Toeval
{
public:
    KlokToeval();
    explicit KlokToeval(std::uint64_t zaad);
    double volgende() override;

private:
    std::mt19937_64 m_motor;
};

} // namespace spel
