#pragma once
// The pet model as the HUD reads it: the pet record (a tier of 0 while the role has no pet) and
// the pretty-gift states the server sent.
#include <map>
#include <utility>

#include "runtime/singleton_slot.h"

struct PetRecord {
  int pet_level_id = 0;  // the pet's tier; 0: no pet
  int pet_state = 0;     // 0 resting, 1 fighting
  int pet_level = 0;
  int pet_attr = 0;
  int pet_set = 2;
  int pet_fashion = 0;
  int pet_show_level_id = 0;
};

class PetData : public Singleton<PetData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[PetData]:Attempt to create singleton twice!";

  const PetRecord& petData() const { return pet_data_; }
  // 0 before the pet data arrives.
  int GetPetLv() const { return pet_data_.pet_level; }
  // Replaces the record and fires PET_DATA_UPDATE (PET_SPIRIT_DATA_UPDATE for the spirit side).
  void SetPetData(const PetRecord& record, bool spirit = false);

  // 0 not bought, 1 can be taken, 2 done; 0 for a group or index without data.
  int GetPetPrettyGiftState(int group, int index) const;
  // The server's list replaces the states and fires PET_GIFT_DATA_CHANGE.
  void SetPetPrettyGiftStates(std::map<std::pair<int, int>, int> states);

 private:
  PetRecord pet_data_;
  std::map<std::pair<int, int>, int> gift_states_;
};
