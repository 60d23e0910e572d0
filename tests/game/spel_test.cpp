#include "game/Spel.h"
#include <gtest/gtest.h>
TEST(Spel, Bouwt) { EXPECT_EQ(spel::waardeVan("12ab"), 12); }
