#include "game/tips/tips_bag_bridge.h"

#include "engine/log.h"

void TipsBagBridge::UseItem(const ItemDataWrapper& item) { Log("TipsBagBridge: no bag to use ", item.item_id); }

void TipsBagBridge::SendUseItem(const ItemSeries&, int, int, int) { Log("TipsBagBridge: no bag to use items"); }

void TipsBagBridge::PutIntoStorage(const ItemDataWrapper& item) {
  Log("TipsBagBridge: no warehouse for ", item.item_id);
}

void TipsBagBridge::TakeOutOfStorage(const ItemDataWrapper& item) {
  Log("TipsBagBridge: no warehouse for ", item.item_id);
}

std::optional<ShortageTipData> TipsBagBridge::GetShortage() { return std::nullopt; }

std::optional<SpecialShortageTipData> TipsBagBridge::GetSpecialShortage() { return std::nullopt; }

std::optional<MagicCaveTipData> TipsBagBridge::GetMagicCave() { return std::nullopt; }

void TipsBagBridge::BuyMagicCave() {}
