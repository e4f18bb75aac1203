#pragma once
// The item actions that go through the bag: use, and the moves between bag and warehouse.
#include "game/common/common_struct.h"

struct TipsBagMoves {
  static void UseItem(const ItemDataWrapper& item);
  // To the first warehouse page with a free cell; "不能存入更多物品" when there is none.
  static void PutIntoStorage(const ItemDataWrapper& item);
  // Back to the bag from the record's warehouse page.
  static void TakeOutOfStorage(const ItemDataWrapper& item);
};
