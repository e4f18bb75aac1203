/*
 * Keeps the worn items and the indexes over them in step: by slot, by series, by count per item
 * id, and the skill levels they add. SetDataList rebuilds all of this from a full list, and
 * ChangeDataInGrid alters one slot by withdrawing the old item's share before adding the new
 * one's. Both notify listeners only after the data is complete. The slots themselves come from
 * AllEqCfg, and records for other slots are ignored.
 */
#include "game/equip/equip_data.h"

#include <algorithm>
#include <string>

#include "config/named_tables.h"
#include "engine/log.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/quench_element/quench_element_ctrl.h"

namespace {

// Index into the pair of counts: 1 for bound items, 0 for unbound.
int Bucket(const ItemDataWrapper& item) { return item.is_bind > 0 ? 1 : 0; }

int ConfigId(const ItemDataWrapper& item) { return item.stdItem ? item.stdItem->id : item.item_id; }

// Stores a copy with its config filled in if the record had none. The result is const and shared,
// so a change to a slot swaps the pointer and callers holding the old item still see it as it was.
ItemPtr Shared(const ItemDataWrapper& item) {
  ItemDataWrapper copy = item;
  if (!copy.stdItem) copy.stdItem = ItemData::Config(copy.item_id);
  return std::make_shared<const ItemDataWrapper>(std::move(copy));
}

}  // namespace

EquipData::EquipData() {
  if (!NamedTables::Get("EquipValuation")) ErrorLog("[EquipData] EquipValuation is not loaded");
  BuildValuationIndex();
  // One EquipSlot is made per table row and kept from then on. Without the slot table there are
  // none, and every record is ignored.
  for (const auto& [slot, row] : AllEqCfg::Get().eqPos) {
    auto s = std::make_unique<EquipSlot>();
    s->InitPos(slot);
    equip_slot_list.emplace(slot, std::move(s));
  }
}

EquipData::~EquipData() = default;

void EquipData::Notify(const EquipChange& change) {
  // Direct listeners hear of the change before the global event fires.
  listeners_.Notify(change);
  GlobalEventSystem::Fire(EquipEventType::DATA_CHANGE, change);
}

void EquipData::SetDataList(const std::vector<ItemDataWrapper>& list) {
  equip_series_map.clear();
  item_num_recorder_t.clear();
  equip_skill_level_map.clear();
  equip_list.clear();
  // Every slot is emptied first, since the new list names only the slots that hold something.
  for (auto& [slot, s] : equip_slot_list) s->InitEquip(nullptr);
  for (const ItemDataWrapper& record : list) {
    auto slot = equip_slot_list.find(record.deport_id);
    if (slot == equip_slot_list.end()) {
      Log("[EquipData] worn item ", record.item_id, " on slot ", record.deport_id, " which does not exist, ignored");
      continue;
    }
    ItemPtr item = Shared(record);
    equip_list[record.deport_id] = item;
    slot->second->InitEquip(item);
    if (item->series) equip_series_map[*item->series] = item;
    // Tips are held back for each item and checked once after the loop, when all counts are final.
    AddItemNum(*item, false);
    AddXilianPropertyByEquip(*item);
  }
  Log("[EquipData] worn slots: ", equip_list.size());
  SortDataList();
  if (ComposeItemCtrl::Instance) ComposeItemCtrl::Instance->CheackAllTips();
}

// Sorts nothing: it sends the notice whose first field, true, marks a change of the whole list,
// with no item, slot or kind.
void EquipData::SortDataList() { Notify({true, 0, 0, 0}); }

void EquipData::ChangeDataInGrid(const ItemDataWrapper& record) {
  const int slot = record.deport_id;
  auto s = equip_slot_list.find(slot);
  if (s == equip_slot_list.end()) {
    Log("[EquipData] change of slot ", slot, " which does not exist, ignored");
    return;
  }
  auto worn = equip_list.find(slot);
  int kind = EquipChangeKind::PutOn;
  // The removal works from the record passed in, not from the stored item, so its series, bind
  // flag and attribute lines must be those of the worn piece.
  if (record.num == 0) {
    // A removal for an empty slot is no change.
    if (worn == equip_list.end()) return;
    kind = EquipChangeKind::Emptied;
    equip_list.erase(worn);
    s->second->SetEquip(nullptr);
    if (record.series) equip_series_map.erase(*record.series);
    RemoveXilianPropertyByEquip(record);
    ReduceItemNum(record);
  } else {
    ItemPtr item = Shared(record);
    if (worn != equip_list.end()) {
      kind = EquipChangeKind::Replaced;
      const ItemPtr old = worn->second;
      // The old item is withdrawn before the new one is added. When the same item arrives again
      // with new values, both share a series, and the reverse order would erase the entry just
      // written.
      if (old->series) equip_series_map.erase(*old->series);
      RemoveXilianPropertyByEquip(*old);
      ReduceItemNum(*old);
      const auto row = AllEqCfg::Get().eqPos.find(slot);
      const bool basic = row != AllEqCfg::Get().eqPos.end() && row->second.taoZhuanType == 1;
      // The tip appears when a quenched piece of suit family 1 gives way to an unquenched one:
      // level 3 replaced by level 0 shows it, level 3 by level 1 does not.
      if (basic && old->quench_element_lv > 0 && item->quench_element_lv <= 0 && QuenchElementCtrl::Instance)
        QuenchElementCtrl::Instance->OnShowTips(*item);
    }
    equip_list[slot] = item;
    s->second->SetEquip(item);
    if (item->series) equip_series_map[*item->series] = item;
    AddXilianPropertyByEquip(*item);
    AddItemNum(*item, true);
  }
  // Sent last, so a listener that reads the data back sees the slot, series and counts already
  // updated.
  Notify({false, record.item_id, slot, kind});
}

void EquipData::CheckNewRecorder(int item_id) {
  // An existing pair of counts is left as it is; only a new id starts at zero for both.
  item_num_recorder_t.try_emplace(item_id, std::array<std::int64_t, 2>{});
}

void EquipData::ClearZeroRecorder(int item_id) {
  auto it = item_num_recorder_t.find(item_id);
  // The entry goes only when both counts are zero, so {0, 1} stays for the bound copy.
  if (it != item_num_recorder_t.end() && it->second[0] == 0 && it->second[1] == 0) item_num_recorder_t.erase(it);
}

void EquipData::AddItemNum(const ItemDataWrapper& item, bool notify) {
  CheckNewRecorder(item.item_id);
  item_num_recorder_t[item.item_id][static_cast<std::size_t>(Bucket(item))] += item.num;
  // The counts are kept under the record's item id, while the tip check is given the config's id
  // when there is one.
  if (notify && ComposeItemCtrl::Instance) ComposeItemCtrl::Instance->CheackTips(ConfigId(item), true);
}

// A bound removal record turns {0, 1} into {0, 0}, and the entry is then dropped before the tip
// check runs.
void EquipData::ReduceItemNum(const ItemDataWrapper& item) {
  CheckNewRecorder(item.item_id);
  // A removal record carries 0 but stood for one worn copy.
  item_num_recorder_t[item.item_id][static_cast<std::size_t>(Bucket(item))] -= item.num == 0 ? 1 : item.num;
  ClearZeroRecorder(item.item_id);
  if (ComposeItemCtrl::Instance) ComposeItemCtrl::Instance->CheackTips(ConfigId(item), true);
}

ItemPtr EquipData::GetGridData(int slot) const {
  auto it = equip_list.find(slot);
  return it == equip_list.end() ? nullptr : it->second;
}

ItemPtr EquipData::GetEquipBySeries(const ItemSeries& series) const {
  auto it = equip_series_map.find(series);
  return it == equip_series_map.end() ? nullptr : it->second;
}

EquipSlot* EquipData::GetEquipSlot(int slot) {
  auto it = equip_slot_list.find(slot);
  return it == equip_slot_list.end() ? nullptr : it->second.get();
}

ItemPtr EquipData::GetEquipByType(int item_type) const {
  const std::vector<int>* slots = GetPosByItemType(item_type);
  // With slots 6 and 7 for a type and only 7 filled, the result is null, as the second slot is not
  // tried.
  return slots && !slots->empty() ? GetGridData(slots->front()) : nullptr;
}

std::pair<std::map<int, ItemPtr>, std::optional<int>> EquipData::GetDataList(const std::vector<int>& slots) const {
  std::pair<std::map<int, ItemPtr>, std::optional<int>> out;
  for (int slot : slots) {
    ItemPtr item = GetGridData(slot);
    if (!item) continue;
    out.first[slot] = item;
    // This is the first filled slot in the caller's order, not the lowest: for {7, 6} with both
    // filled it is 7.
    if (!out.second) out.second = slot;
  }
  return out;
}

// Keys are positions in the given list, not slots. For {6, 7} with only slot 7 filled, the result
// holds the item under key 1.
std::map<int, ItemPtr> EquipData::GetDataList2(const std::vector<int>& slots) const {
  std::map<int, ItemPtr> out;
  for (std::size_t n = 0; n < slots.size(); ++n)
    if (ItemPtr item = GetGridData(slots[n])) out[static_cast<int>(n)] = item;
  return out;
}

ItemPtr EquipData::GetEquipInfoFromRole(int item_id) const {
  // If the same item id is worn twice, the copy in the lowest slot is returned.
  for (const auto& [slot, item] : equip_list)
    if (item->item_id == item_id) return item;
  return nullptr;
}

// True if this very item is worn, matched by series; another copy with the same item id does not
// count.
bool EquipData::GetBoolShowBtn(const ItemDataWrapper& item) const {
  return item.series && equip_series_map.count(*item.series) > 0;
}

std::int64_t EquipData::GetItemNumInRoleEqById(int item_id, std::optional<int> bind) const {
  return BindCount(item_num_recorder_t, item_id, bind);
}

std::int64_t EquipData::GetItemNumInRoleEqByIdOnOne(int item_id, std::optional<int> bind) const {
  // Caps the count at one: two worn copies give 1, none gives 0.
  return std::min<std::int64_t>(GetItemNumInRoleEqById(item_id, bind), 1);
}

bool EquipData::CannotTakeOffEquip(int item_type) { return AllEqCfg::Get().cannotTakeOffEqpType.count(item_type) > 0; }

// The pointer leads into the shared slot table, so it is borrowed and lasts only until that table
// is read again.
const std::vector<int>* EquipData::GetPosByItemType(int item_type) {
  const auto& by_type = AllEqCfg::Get().AllEqItemTypeToPos;
  auto it = by_type.find(item_type);
  return it == by_type.end() ? nullptr : &it->second;
}

std::optional<int> EquipData::GetSuitFamilyByItemType(int item_type) {
  const std::vector<int>* slots = GetPosByItemType(item_type);
  if (!slots || slots->empty()) return std::nullopt;
  const auto& rows = AllEqCfg::Get().eqPos;
  auto row = rows.find(slots->front());
  return row == rows.end() ? std::nullopt : std::optional<int>(row->second.taoZhuanType);
}

int EquipData::GetEquipIndexByType(int item_type, int n) {
  const std::vector<int>* slots = GetPosByItemType(item_type);
  // Rejecting n below 1 before the cast matters, as a negative n would turn into a huge unsigned
  // number. For slots {6, 7}, n = 2 gives 7 and n = 3 gives -1.
  if (!slots || n < 1 || static_cast<std::size_t>(n) > slots->size()) return -1;
  return (*slots)[static_cast<std::size_t>(n - 1)];
}
