#include "game/pet/pet_data.h"

#include "game/pet/pet_event_type.h"

void PetData::SetPetData(const PetRecord& record, bool spirit) {
  pet_data_ = record;
  GlobalEventSystem::Fire(spirit ? PetEventType::PET_SPIRIT_DATA_UPDATE : PetEventType::PET_DATA_UPDATE);
}

int PetData::GetPetPrettyGiftState(int group, int index) const {
  auto it = gift_states_.find({group, index});
  return it == gift_states_.end() ? 0 : it->second;
}

void PetData::SetPetPrettyGiftStates(std::map<std::pair<int, int>, int> states) {
  gift_states_ = std::move(states);
  GlobalEventSystem::Fire(PetEventType::PET_GIFT_DATA_CHANGE);
}
