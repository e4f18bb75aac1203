// The pet level others read.
#include <gtest/gtest.h>

#include "game/pet/pet_data.h"
#include "support/in_game_test.h"

namespace {

class PetDataTest : public InGameTest {};

TEST_F(PetDataTest, ThePetLevelIsZeroUntilThePetDataArrives) {
  ASSERT_TRUE(PetData::Instance);
  EXPECT_EQ(PetData::Instance->GetPetLv(), 0);
  PetRecord record;
  record.pet_level_id = 2;
  record.pet_level = 7;
  PetData::Instance->SetPetData(record);
  EXPECT_EQ(PetData::Instance->GetPetLv(), 7);
}

}  // namespace
