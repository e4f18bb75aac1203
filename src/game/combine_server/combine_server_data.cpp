#include "game/combine_server/combine_server_data.h"

#include "game/other/other_data.h"

bool CombineServerData::GetIsOpen() const {
  const int day = OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0;
  return day >= 1 && day <= 7;
}
