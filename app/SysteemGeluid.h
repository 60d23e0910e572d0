#pragma once

#include "game/Spel.h"

// The game's sounds through the program's sound layer: "goed.wav" and "fout.wav" from the
// program folder, played from memory.
class SysteemGeluid : public spel::GeluidSpeler
{
public:
    std::string laad(const std::string& naam) override;
    void speel(const std::string& beeld) override;
};
