// The boss soul model: slot merging, draw costs, level experience and the attribute sums.
#include <algorithm>
#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/boss/boss_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/events/boss_event_type.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"

namespace {
// Element n (from 1) of a list written as a list or as an object keyed by number.
const nlohmann::json* Nth(const nlohmann::json& list, std::int64_t n) {
  if (list.is_array()) return At1(list, n);
  if (!list.is_object()) return nullptr;
  // JSON object keys are text, so element 3 is looked up as "3".
  auto it = list.find(std::to_string(n));
  return it == list.end() ? nullptr : &*it;
}

TablePtr SoulField(std::string_view field) {
  TablePtr t = GetServerTable("NewBossSoulConfig");
  if (!t || !t->is_object()) return nullptr;
  auto it = t->find(field);
  // The returned pointer aims at the field but shares ownership of the whole table, so the field
  // stays valid for as long as the caller holds it.
  return it == t->end() ? nullptr : TablePtr(t, &*it);
}

std::int64_t RoleValue(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

bool ValidSlot(int key) { return key >= 1 && key <= BossData::kShouHunSlots; }
}  // namespace

void BossData::SetNewShouHunData(std::vector<ShouHunSlotData> pushed) {
  // The first push with a valid slot fills the list; later ones only update levels and experience
  // of slots already in it.
  if (shouhun_data.empty()) {
    // Slots outside 1-6 have no cell; each slot is kept once, in slot order.
    for (const ShouHunSlotData& e : pushed)
      if (ValidSlot(e.key) && !GetShouHunSlot(e.key)) shouhun_data.push_back(e);
    std::sort(shouhun_data.begin(), shouhun_data.end(),
              [](const ShouHunSlotData& a, const ShouHunSlotData& b) { return a.key < b.key; });
    // The initial fill returns before the event below, so listeners hear only about later pushes.
    return;
  }
  for (ShouHunSlotData& stored : shouhun_data) {
    // Slots missing from the push keep their stored values.
    auto it = std::find_if(pushed.begin(), pushed.end(), [&](const ShouHunSlotData& e) { return e.key == stored.key; });
    if (it == pushed.end()) continue;
    stored.shouhun_level = it->shouhun_level;
    stored.shouhun_exp = it->shouhun_exp;
  }
  // Moved only after the merge, because the loop above still searches pushed. The event comes
  // last, so its listeners find both the merged slots and this list up to date.
  shouhun_back_list = std::move(pushed);
  GlobalEventSystem::Fire(BossShouhunType::SHOUHUN_BACK);
}

// The pointer refers into shouhun_data and must not be kept across a change to that vector.
const BossData::ShouHunSlotData* BossData::GetShouHunSlot(int key) const {
  for (const ShouHunSlotData& e : shouhun_data)
    if (e.key == key) return &e;
  return nullptr;
}

int BossData::GetShouHunTotalLevel() const {
  // Summed in 64 bits and clamped on return, so large pushed levels cannot wrap the total.
  std::int64_t total = 0;
  for (const ShouHunSlotData& e : shouhun_data) total += e.shouhun_level;
  return static_cast<int>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

// A missing table or slot row gives an empty list, while a missing level within an existing row
// gives nullopt. GetAttrCfg treats either as the end of the levels.
std::optional<std::vector<CfgAttr>> BossData::GetAttr(int slot, int key) {
  TablePtr record = GetServerRecord("attr/NewBossSoulAttrsConfig");
  if (!record) return std::vector<CfgAttr>{};
  const nlohmann::json* row = Nth(*record, slot);
  if (!row) return std::vector<CfgAttr>{};
  const nlohmann::json* cell = Nth(*row, key);
  if (!cell) return std::nullopt;
  return EquipForgeData::ReadAttrList(*cell, "NewBossSoulAttrsConfig");
}

std::vector<CfgAttr> BossData::GetTotalAttr() const {
  const int prof = static_cast<int>(RoleValue(OBJ_ATTR::ACTOR_PROF));
  auto for_role = [prof](const std::vector<CfgAttr>& list) {
    std::vector<CfgAttr> out;
    for (const CfgAttr& a : list)
      if (a.job == 0 || a.job == prof) out.push_back(a);
    return out;
  };
  std::vector<CfgAttr> sum;
  for (const ShouHunSlotData& e : shouhun_data) {
    if (e.shouhun_level <= 0) continue;
    if (auto attrs = GetAttr(e.key, e.shouhun_level)) sum = CommonDataManager::AddAttr(sum, for_role(*attrs));
  }
  // Integer division counts completed steps: if the step were 10, a total of 27 would give tier 2.
  // Tier 0 has no bonus, and a tier the table lacks adds nothing.
  const int tier = GetShouHunTotalLevel() / kShouHunBonusStep;
  if (tier > 0)
    if (auto attrs = GetAttr(kShouHunBonusRow, tier)) sum = CommonDataManager::AddAttr(sum, for_role(*attrs));
  return sum;
}

// The cost of the n-th draw, counted from 1, is the count of the first item in its row; a gap
// anywhere on the way gives 0.
int BossData::GetConsumeCount(int n) {
  TablePtr list = SoulField("drawSoulConsume");
  const nlohmann::json* row = list ? Nth(*list, n) : nullptr;
  const nlohmann::json* first = row ? Nth(*row, 1) : nullptr;
  return first ? FieldInt<int>(*first, "count").value_or(0) : 0;
}

int BossData::GetUpLvExp(int pos, int level) {
  TablePtr list = SoulField("soulLevel");
  const nlohmann::json* slot = list ? Nth(*list, pos) : nullptr;
  const nlohmann::json* row = slot ? Nth(*slot, level) : nullptr;
  return row ? FieldInt<int>(*row, "needSoulExp").value_or(0) : 0;
}

std::optional<std::vector<std::vector<CfgAttr>>> BossData::GetAttrCfg(int grade) {
  if (!ValidSlot(grade)) return std::nullopt;
  std::vector<std::vector<CfgAttr>> levels;
  for (int level = 1;; ++level) {
    std::optional<std::vector<CfgAttr>> list = GetAttr(grade, level);
    // The loop has no upper bound of its own and relies on this exit, so levels after a gap in the
    // table are not returned.
    if (!list || list->empty()) break;
    levels.push_back(std::move(*list));
  }
  if (levels.empty()) return std::nullopt;
  return levels;
}

std::string BossData::GetShouHunConsumeCfg(int grade, int level) { return std::to_string(GetUpLvExp(grade, level)); }

std::string BossData::SetShouHunName(int grade, int level) {
  const std::string name = Language::Get("Boss", "AttributeName", grade).value_or("");
  return FormatText(name, level);
}

// The highest slot with a level above 0 is the current page; 0 means that none has been raised.
int BossData::GetShouHunPageData() const {
  int grade = 0;
  for (const ShouHunSlotData& e : shouhun_data)
    if (e.shouhun_level > 0) grade = std::max(grade, e.key);
  return grade;
}

int BossData::GetShouHunHunZhuData() const {
  // Page 0 matches no stored slot, since keys start at 1, so the level then comes out as 0.
  const ShouHunSlotData* slot = GetShouHunSlot(GetShouHunPageData());
  return slot ? slot->shouhun_level : 0;
}

// Finds the band whose inclusive limits contain the total and returns its number from 1. With
// bands 0 to 9 and 10 to 19, a total of 10 gives 2. A table written as an object returns the row's
// own key instead.
std::optional<int> BossData::GetShowConsumeCfgByLevel(int total) {
  TablePtr rows = SoulField("allLevel");
  if (!rows) return std::nullopt;
  auto check = [total](const nlohmann::json& row) {
    auto lo = FieldInt<int>(row, "minAllLevel");
    auto hi = FieldInt<int>(row, "maxAllLevel");
    // A row lacking either limit never matches.
    return lo && hi && *lo <= total && total <= *hi;
  };
  if (rows->is_array()) {
    for (std::size_t i = 0; i < rows->size(); ++i)
      if (check((*rows)[i])) return static_cast<int>(i + 1);
  } else if (rows->is_object()) {
    for (const auto& [key, row] : rows->items())
      if (auto k = IntKey(key); k && check(row) && *k >= INT32_MIN && *k <= INT32_MAX) return static_cast<int>(*k);
  }
  return std::nullopt;
}

int BossData::CheckShouHunCanAct() const {
  const auto [left, max] = GetLimitTime();
  if (left <= 0) return 0;
  // The number of the next draw: with a maximum of 5 and 3 left, two are used, so this gives 3 and
  // the third draw's cost is checked. The 64-bit arithmetic keeps extreme values from overflowing
  // before the range test.
  const std::int64_t n = static_cast<std::int64_t>(max) - left + 1;
  if (n < INT32_MIN || n > INT32_MAX) return 0;
  return GetConsumeCount(static_cast<int>(n)) <= RoleValue(OBJ_ATTR::ACTOR_BOSS_VALUE) ? 1 : 0;
}
