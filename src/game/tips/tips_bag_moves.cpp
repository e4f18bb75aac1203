/*
 * Answers the three item actions with a log line carrying the item id; no item is used, stored or
 * taken out here.
 */
#include "game/tips/tips_bag_moves.h"

#include "engine/log.h"

void TipsBagMoves::UseItem(const ItemDataWrapper& item) { Log("TipsBagMoves: no bag to use ", item.item_id); }

void TipsBagMoves::PutIntoStorage(const ItemDataWrapper& item) { Log("TipsBagMoves: no warehouse for ", item.item_id); }

void TipsBagMoves::TakeOutOfStorage(const ItemDataWrapper& item) {
  Log("TipsBagMoves: no warehouse for ", item.item_id);
}
