/*
 * Hands the tips' item actions to the bag controller and copies the bag data's records into the
 * tips' own structs. Both singletons are looked up on every call and either may be missing: an
 * action then does nothing, and a read returns nullopt, 0 or null JSON. Nothing is cached here, so
 * each record returned is a snapshot taken at the call.
 */
#include "game/tips/tips_bag_bridge.h"

#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"

namespace {

BagCtrl* Ctrl() { return BagCtrl::Instance; }

BagData* Data() { return BagData::Instance; }

}  // namespace

void TipsBagBridge::UseItem(const ItemDataWrapper& item) {
  if (Ctrl()) Ctrl()->SendUseItemByItem(item);
}

void TipsBagBridge::SendUseItem(const ItemSeries& series, int is_hero, int num, int param) {
  if (Ctrl()) Ctrl()->SendUseItem(series, is_hero, num, param);
}

void TipsBagBridge::PutIntoStorage(const ItemDataWrapper& item) {
  if (Ctrl()) Ctrl()->PutItemIntoStorage(item);
}

void TipsBagBridge::TakeOutOfStorage(const ItemDataWrapper& item) {
  if (Ctrl()) Ctrl()->TakeItemOutOfStorage(item);
}

std::optional<ShortageTipData> TipsBagBridge::GetShortage() {
  if (!Data()) return std::nullopt;
  const ShortageNotice& n = Data()->GetShortageNotice();
  ShortageTipData d;
  d.item_type = n.item_type;
  d.item_id = n.item_id;
  d.consume_num = n.consume_num;
  // A zero number or an empty text stays nullopt, so the tip can test for presence instead of
  // comparing values.
  if (n.attr_num != 0) d.attr_num = n.attr_num;
  if (!n.func_desc.empty()) d.func_desc = n.func_desc;
  // A row that does not read is logged and skipped, so ways may be shorter than the bag's list, or
  // empty.
  for (const WayRow& w : Data()->GetWaylist())
    if (std::optional<WayTipRow> row = FromWayRow(w)) d.ways.push_back(std::move(*row));
  return d;
}

std::optional<SpecialShortageTipData> TipsBagBridge::GetSpecialShortage() {
  if (!Data() || !Data()->GetSpecialCfg()) return std::nullopt;
  const SpecialWay& w = *Data()->GetSpecialCfg();
  // Filled by position: fun_name lands in view and fun_index in tab, so this order must follow the
  // struct's fields.
  return SpecialShortageTipData{w.btn_name, w.name, w.desc, w.fun_name, w.fun_index, w.def_index};
}

std::optional<MagicCaveTipData> TipsBagBridge::GetMagicCave() {
  if (!Data()) return std::nullopt;
  const MagicCaveOffer& o = Data()->GetMagicCaveOffer();
  MagicCaveTipData d;
  d.item_id = o.item_id;
  d.item_count = static_cast<int>(o.item_count);
  for (const CostOption& c : o.consumables_data) d.consumables_data.push_back({c.type, c.count});
  return d;
}

void TipsBagBridge::BuyMagicCave() {
  if (!Ctrl() || !Data()) return;
  // Reads the offer again instead of taking the tip's copy, whose count was narrowed to int.
  const MagicCaveOffer& o = Data()->GetMagicCaveOffer();
  Ctrl()->SendMagicCaveBuyItem(o.item_id, o.item_count, o.consumables_data);
}

int TipsBagBridge::GetEquipShortageItemId() { return Ctrl() ? Ctrl()->GetEquipShortageItemId() : 0; }

void TipsBagBridge::OpenEquipShortageWayTip(int item_id) {
  if (Ctrl()) Ctrl()->OpenEquipShortageWayTip(item_id);
}

nlohmann::json TipsBagBridge::GetGodPotShortageData() {
  return Ctrl() ? Ctrl()->GetGodPotShortageData() : nlohmann::json();
}

void TipsBagBridge::OpenGodPotWayTip(const nlohmann::json& data) {
  if (Ctrl()) Ctrl()->OpenGodPotWayTip(data);
}

std::optional<ItemDataWrapper> TipsBagBridge::GetTipExpBall() {
  // Without the icon there is no ball to show, so the controller is not asked for one.
  if (!Ctrl() || !Ctrl()->IsExpBallIconShow()) return std::nullopt;
  return Ctrl()->GetTipExpBall();
}

std::optional<int> TipsBagBridge::GetTrialTipItemId() { return Ctrl() ? Ctrl()->GetTrialTipItemId() : std::nullopt; }
