/*
 * Keeps the forge levels the server reports per equipment position and works out what they give,
 * what the next level costs and whether a reminder is due. A report is written to the equipment
 * slots first, then condensed into summaries (position to continue from, suit levels, step range),
 * and only then announced by an event; the reminder checks read those slots and summaries back.
 * Config tables are fetched anew on each query, and a missing level row is how the last level is
 * recognised. Talent entries are kept apart, in a map by talent line.
 */
#include "game/equip_forge/equip_forge_data.h"

#include <algorithm>
#include <utility>

#include "config/config_manager.h"
#include "config/named_tables.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/guide/fun_open.h"

using nlohmann::json;

// Shared by all instances and refilled as a whole by InitYuanShenSkill, so references into it do
// not survive a refill.
std::map<int, std::map<int, std::vector<EquipForgeData::TalentSkill>>> EquipForgeData::yuanshen_skill_info;

namespace {

constexpr std::string_view kTalentTable = "smith/PropertyStrong/PropertyStrong28Config";

// Hands out record 1 of a server config. A missing ConfigManager, config or record all come back
// as null, so callers need a single check. Raw json pointers taken from the result point into its
// table, so the callers keep the TablePtr in a local while they use them.
TablePtr ServerRecord(std::string_view path, bool ex = false) {
  if (!ConfigManager::Instance) return nullptr;
  TablePtr doc = ex ? ConfigManager::Instance->GetServerConfigEx(path) : ConfigManager::Instance->GetServerConfig(path);
  return doc ? At1(doc, 1) : nullptr;
}

// table[k1][k2]... through TableAt; nothing as soon as one key is missing.
const json* Walk(const json* node, std::initializer_list<std::int64_t> keys) {
  for (std::int64_t k : keys) {
    if (!node) return nullptr;
    node = TableAt(*node, k);
  }
  return node;
}

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// Only the first consume row is compared, and only with the bag. A missing or empty cost counts as
// not affordable, which also switches a reminder off once there is no next level to pay for.
bool Affordable(const std::optional<std::vector<ServerConsume>>& cost) {
  if (!cost || cost->empty()) return false;
  return BagCount(cost->front().id) >= cost->front().count;
}

std::vector<RoleData::AttrStr> Format(const std::vector<CfgAttr>& list) {
  return RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(list));
}

// Number of levels of a table part: list length or the highest decimal key.
int LevelCount(const json& levels) {
  if (levels.is_array()) return static_cast<int>(levels.size());
  int top = 0;
  // Keys may be sparse: an object with "1", "2" and "5" gives 5, not 3. A value that is neither
  // list nor object gives 0.
  if (levels.is_object())
    for (const auto& [key, v] : levels.items())
      if (auto k = IntKey(key)) top = std::max(top, static_cast<int>(std::clamp<std::int64_t>(*k, 0, 1 << 30)));
  return top;
}

}  // namespace

const json* TableAt(const json& table, std::int64_t key) {
  if (table.is_array()) return At1(table, key);
  if (!table.is_object()) return nullptr;
  auto it = table.find(std::to_string(key));
  return it == table.end() ? nullptr : &*it;
}

int EquipForgeData::EquipPosNum(int type) {
  switch (type) {
    case kSpriteVein:
      return 12;
    case kStrengthen:
    case kGodplate:
      return 10;
    default:
      return 0;
  }
}

// Type 2 gives "PropStrong2AttrsConfig". The empty name for types below 1 makes the readers stop
// before any table lookup.
std::string EquipForgeData::PropertyCfgName(int type) {
  if (type < 1) return {};
  return "PropStrong" + std::to_string(type) + "AttrsConfig";
}

std::string EquipForgeData::SuitPropertyCfgName(int type) {
  if (type == kStrengthen) return "PropStrong2SuitLevelAttrsConfig";
  if (type == kGodplate) return "PropStrong3SuitAllLevelAttrsConfig";
  return {};
}

// Type 28 gives "PropertyStrong28Config", the same table that kTalentTable names with its folder.
std::string EquipForgeData::SlotUpLvConsumeName(int type) {
  if (type < 1) return {};
  return "PropertyStrong" + std::to_string(type) + "Config";
}

std::optional<int> EquipForgeData::RemindNameToType(std::string_view name) {
  if (name == RemindName::EqSpriteVein) return kSpriteVein;
  if (name == RemindName::EqStrengthen) return kStrengthen;
  if (name == RemindName::EqGodPlate) return kGodplate;
  if (name == RemindName::YuanShenTianFu) return kYuanShenTianFu;
  return std::nullopt;
}

EquipForgeData::EquipForgeData() {
  // An object that did not become Instance must not rebuild the static skill index.
  if (Instance != this) return;
  InitYuanShenSkill();
}

// Takes types 1 to 3 and ignores all others. The entry order matters: it defines the ring's
// successors, the tie-break for the highest position and, through the last entry, the strengthen
// suit level.
void EquipForgeData::UpdateEquipForgeData(const SlotForgeReport& report) {
  const int type = report.type;
  if (type < kSpriteVein || type > kGodplate) return;
  const auto& list = report.entries;
  if (type == kStrengthen) {
    strengthen_nxt_suitlv_cnt = 0;
    // The suit level comes from the last entry alone: level 12 there gives 12 / 5 = 2. An empty
    // list or a negative level gives 0.
    strengthen_cur_suit_lv = list.empty() ? 0 : std::max(0, list.back().lv) / kStrengthenSuitGap;
  }
  // The first entry stands for the whole ring here: while it is at level 0 the ring counts as not
  // started, and the highest position keeps its former value.
  const bool nothing_raised = list.empty() || list.front().lv == 0;
  // Read before the loop, because the type is added to the set only after the loop; every entry of
  // the first non-empty report therefore gets its successor.
  const bool ring_built = forge_init_tick_t.count(type) > 0;
  // Successors wrap at the ring size, or at a shorter first list's length.
  const int ring_len = std::min<int>(EquipPosNum(type), static_cast<int>(list.size()));
  EquipData* equip = EquipData::Instance;
  int max_lv = 0;
  int total = 0;
  for (int k = 1; k <= static_cast<int>(list.size()); ++k) {
    const SlotForgeEntry& e = list[static_cast<std::size_t>(k - 1)];
    EquipSlot* slot = equip ? equip->GetEquipSlot(e.pos) : nullptr;
    if (!slot) {
      if (engine::logging::FirstTime("EquipForgeData pos " + std::to_string(e.pos)))
        Log("[EquipForgeData] forge type ", type, " names position ", e.pos, " without a slot: skipped");
      // A skipped entry adds nothing to the level total and cannot become the highest position.
      continue;
    }
    slot->SetForgeData(type, EquipForgeEntry{e.pos, e.idx, e.lv, std::nullopt});
    if (!ring_built) {
      // With ten entries, entry 3 points to entry 4 and entry 10 back to entry 1. With only eight,
      // entry 8 wraps to 1, so the index never leaves the list.
      const int next = k + 1 <= ring_len ? k + 1 : 1;
      slot->SetForgeNxtPos(type, list[static_cast<std::size_t>(next - 1)].pos);
    }
    if (type == kStrengthen || type == kGodplate) {
      // The >= lets the later of equal levels win. Levels 5, 5, 4 choose the second entry, whose
      // successor is the one still behind; when all are equal the last entry wins and its
      // successor is the first, which starts the next round.
      if (!nothing_raised && e.lv >= max_lv) {
        max_lv = e.lv;
        (type == kStrengthen ? cur_strengthen_maxlv_pos : cur_godplate_maxlv_pos) = e.pos;
      }
      // Summed in 64 bits and clamped to 0 through 2^30 at every step, so extreme levels cannot
      // overflow the int.
      total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + e.lv, 0, 1 << 30));
    }
  }
  if (type == kStrengthen) strengthen_nxt_suitlv_cnt = total;
  if (type == kSpriteVein) {
    int lo = 100000;
    int hi = -1;
    // Goes over all sprite positions as stored on the slots, not over the report, so entries kept
    // from earlier reports count too.
    for (int pos = kSpriteFirstPos; pos <= kSpriteLastPos; ++pos) {
      const EquipForgeEntry* e = GetEquipForgeDataByType(pos, kSpriteVein);
      if (!e) continue;
      const int step = GetGodplateStepStar(e->lv).step;
      lo = std::min(lo, step);
      hi = std::max(hi, step);
    }
    // The highest step only ever rises, while the lowest is worked out afresh and falls back to
    // 100000 when no position has data.
    if (hi >= 0) sprite_max_step = std::max(sprite_max_step, hi);
    sprite_min_step = lo;
  }
  // An empty report does not mark the ring as built, so the next one with entries still links the
  // successors.
  if (!list.empty()) forge_init_tick_t.insert(type);
  if (type == kGodplate) {
    godplate_total_lv = total;
    // A total of 120 gives suit level 120 / 50 = 2.
    godplate_suit_lv = total / GodplateSuitGap;
  }
  // Fired last, so listeners that query the model already see the new summaries.
  GlobalEventSystem::Fire(EquipForgeEventType::FORGE_DATA_UPDATE, type, true);
}

void EquipForgeData::SetYuanshenEqData(const std::vector<SlotForgeEntry>& data_list) {
  for (const SlotForgeEntry& e : data_list) {
    if (e.key < 1 || e.key > 3) {
      Log("[EquipForgeData] talent line ", e.key, " is not 1-3: skipped");
      continue;
    }
    yuanShenTianFuEqData[e.key] = e;
  }
}

// Null when the equipment model, the slot or the slot's entry for this type is missing; callers
// have to check.
const EquipForgeEntry* EquipForgeData::GetEquipForgeDataByType(int pos, int type) const {
  EquipSlot* slot = EquipData::Instance ? EquipData::Instance->GetEquipSlot(pos) : nullptr;
  return slot ? slot->GetForgeDataByType(type) : nullptr;
}

EquipForgeData::StepStar EquipForgeData::GetGodplateStepStar(int lv) {
  if (lv <= 0) return {1, 0};
  // Shifting by one keeps the tenth star in its own step: level 20 is step 2 star 10, level 21 is
  // step 3 star 1.
  return {(lv - 1) / 10 + 1, (lv - 1) % 10 + 1};
}

std::vector<CfgAttr> EquipForgeData::ReadAttrList(const json& list, std::string_view what) {
  std::vector<CfgAttr> out;
  if (!list.is_array()) return out;
  for (const json& a : list) {
    auto t = FieldInt<int>(a, "type");
    // The contains test has to come first, since indexing a const json object with an absent key
    // is undefined.
    std::optional<double> v = a.is_object() && a.contains("value") ? ReadReal(a["value"]) : std::nullopt;
    if (!t || !v) {
      if (engine::logging::FirstTime(std::string("EquipForgeData attr ") + std::string(what)))
        Log("[EquipForgeData] a bad attribute in ", what, " skipped");
      continue;
    }
    CfgAttr r{*t, *v, FieldInt<int>(a, "job").value_or(0), false};
    // The flag may be written as a boolean or a number; true or any non-zero number sets it,
    // anything else leaves it false.
    if (auto it = a.find("add"); it != a.end())
      r.add = it->is_boolean() ? it->get<bool>() : it->is_number() && *it != 0;
    out.push_back(r);
  }
  return out;
}

// Nothing and an empty list mean different things: IsLvFull takes nothing as past the last level,
// while a row that exists but holds no attributes is still a level.
std::optional<std::vector<CfgAttr>> EquipForgeData::GetLvPropertyCfg(int type, int idx, int lv) {
  const std::string name = PropertyCfgName(type);
  if (name.empty()) return std::nullopt;
  TablePtr rec = ServerRecord("attr/" + name);
  const json* list = rec ? Walk(rec.get(), {idx, lv}) : nullptr;
  if (!list || !list->is_array()) return std::nullopt;
  return ReadAttrList(*list, name);
}

std::vector<CfgAttr> EquipForgeData::GetLvPropertyAttrs(int type, int idx, int lv) {
  auto cfg = GetLvPropertyCfg(type, idx, lv);
  if (!cfg) return {};
  return CommonDataManager::DelAttrByProf(*cfg, static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF)));
}

std::vector<RoleData::AttrStr> EquipForgeData::GetLvPropertyAttrStrList(int type, int idx, int lv) {
  return Format(GetLvPropertyAttrs(type, idx, lv));
}

std::optional<std::vector<CfgAttr>> EquipForgeData::GetSuitPropertyCfg(int type, int suit_lv) {
  const std::string name = SuitPropertyCfgName(type);
  if (name.empty()) return std::nullopt;
  TablePtr rec = ServerRecord("attr/" + name);
  // The first key is fixed at 1, because suit rows do not depend on a slot index.
  const json* list = rec ? Walk(rec.get(), {1, suit_lv}) : nullptr;
  if (!list || !list->is_array()) return std::nullopt;
  return ReadAttrList(*list, name);
}

std::vector<CfgAttr> EquipForgeData::GetSuitPropertyAttrs(int type, int suit_lv) {
  auto cfg = GetSuitPropertyCfg(type, suit_lv);
  if (!cfg) return {};
  return CommonDataManager::DelAttrByProf(*cfg, static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF)));
}

std::vector<RoleData::AttrStr> EquipForgeData::GetSuitPropertyAttrStrList(int type, int suit_lv) {
  return Format(GetSuitPropertyAttrs(type, suit_lv));
}

// Here lv is the level to be reached, so callers pass the current level plus one. The row is found
// as [idx].strong[lv].consumes, and any missing part gives nothing.
std::optional<std::vector<ServerConsume>> EquipForgeData::GetConsumesCfg(int type, int idx, int lv) {
  const std::string name = SlotUpLvConsumeName(type);
  if (name.empty()) return std::nullopt;
  TablePtr rec = ServerRecord("smith/PropertyStrong/" + name);
  const json* row = rec ? TableAt(*rec, idx) : nullptr;
  const json* strong = row && row->is_object() && row->contains("strong") ? &(*row)["strong"] : nullptr;
  const json* level = strong ? TableAt(*strong, lv) : nullptr;
  if (!level || !level->is_object() || !level->contains("consumes")) return std::nullopt;
  return ReadRows<ServerConsume>((*level)["consumes"], name, ReadConsume);
}

// The slot to raise next is the successor of the highest one. If cur_pos is at level 5 and its
// successor at 4, the cost checked is that of level 5 on the successor.
bool EquipForgeData::RingRemind(int type, int cur_pos) const {
  const EquipForgeEntry* cur = GetEquipForgeDataByType(cur_pos, type);
  if (!cur || !cur->nxtPos) return false;
  const EquipForgeEntry* next = GetEquipForgeDataByType(*cur->nxtPos, type);
  if (!next) return false;
  return Affordable(GetConsumesCfg(type, next->idx, next->lv + 1));
}

bool EquipForgeData::InSpriteRange(int step) const {
  // Holds back positions already at the top step until the others catch up: with steps from 2 to
  // 3, a position at step 2 may remind and one at step 3 may not. Once all share one step, all
  // qualify again.
  return sprite_min_step == sprite_max_step || step < sprite_max_step;
}

// Needs four things together: a next level, a step within the range, an item worn at the position
// and enough material for the next level.
bool EquipForgeData::SpriteRemindAt(int pos) const {
  const EquipForgeEntry* e = GetEquipForgeDataByType(pos, kSpriteVein);
  if (!e || IsLvFull(kSpriteVein, e->idx, e->lv + 1)) return false;
  if (!InSpriteRange(GetGodplateStepStar(e->lv).step)) return false;
  if (!EquipData::Instance || !EquipData::Instance->GetGridData(pos)) return false;
  return Affordable(GetConsumesCfg(kSpriteVein, e->idx, e->lv + 1));
}

bool EquipForgeData::IsSpriteVeinOneRemind(int pos) const { return SpriteRemindAt(pos); }

// Below role level 150 every reminder is 0, whatever the materials. Unknown names give 0 as well.
int EquipForgeData::GetRemindByRemindName(std::string_view name) const {
  if (RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < kRemindLevel) return 0;
  const std::optional<int> type = RemindNameToType(name);
  if (!type) return 0;
  switch (*type) {
    case kStrengthen:
      return RingRemind(kStrengthen, cur_strengthen_maxlv_pos) ? 1 : 0;
    case kGodplate:
      return RingRemind(kGodplate, cur_godplate_maxlv_pos) ? 1 : 0;
    case kSpriteVein:
      for (int pos = kSpriteFirstPos; pos <= kSpriteLastPos; ++pos)
        if (SpriteRemindAt(pos)) return 1;
      return 0;
    case kYuanShenTianFu: {
      if (!FunOpen::Instance || !FunOpen::Instance->CheckFunOpen(ViewName::YuanShenView).ok) return 0;
      const std::int64_t points = RoleAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT);
      for (int line = 1; line <= 3; ++line) {
        const SlotForgeEntry* e = GetYuanShenEqData(line);
        const std::optional<int> top = GetYuanShenCfgTianfuMaxNumByIndex(line);
        // Skips a line without server data or config, and one whose next level would pass the
        // table's highest level.
        if (!e || !top || e->lv + 1 > *top) continue;
        TablePtr row = GetYuanShenCfgByIndexLv(line, e->lv + 1);
        if (!row || !row->is_object() || !row->contains("consumes")) continue;
        auto cost = ReadRows<ServerConsume>((*row)["consumes"], kTalentTable, ReadConsume);
        // Talents are paid with genius points from a role attribute, so the first cost row's count
        // is compared with those rather than through Affordable, which looks in the bag.
        if (!cost.empty() && points >= cost.front().count) return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

const SlotForgeEntry* EquipForgeData::GetYuanShenEqData(int line) const {
  auto it = yuanShenTianFuEqData.find(line);
  return it == yuanShenTianFuEqData.end() ? nullptr : &it->second;
}

std::optional<int> EquipForgeData::GetYuanShenCfgTianfuMaxNumByIndex(int line) const {
  TablePtr rec = ServerRecord(kTalentTable);
  const json* row = rec ? TableAt(*rec, line) : nullptr;
  if (!row || !row->is_object() || !row->contains("strong")) return std::nullopt;
  return LevelCount((*row)["strong"]);
}

TablePtr EquipForgeData::GetYuanShenCfgByIndexLv(int line, int lv) const {
  TablePtr rec = ServerRecord(kTalentTable);
  const json* row = rec ? TableAt(*rec, line) : nullptr;
  if (!row || !row->is_object() || !row->contains("strong")) return nullptr;
  const json* level = TableAt((*row)["strong"], lv);
  // The result carries rec along, because level points inside its table.
  return level ? TablePtr(rec, level) : nullptr;
}

std::optional<int> EquipForgeData::GetYuanShenTianfuResetCost(int n) const {
  TablePtr rec = ServerRecord(kTalentTable);
  const json* row = rec ? TableAt(*rec, 1) : nullptr;
  if (!row || !row->is_object() || !row->contains("resetFee")) return std::nullopt;
  const json& fees = (*row)["resetFee"];
  const int count = LevelCount(fees);
  if (count <= 0) return std::nullopt;
  // The server's counter may sit at an int's end; the last fee row covers every later reset.
  const json* fee = TableAt(fees, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{n} + 1, 1, count)));
  if (!fee) return std::nullopt;
  auto cost = ReadRows<ServerConsume>(*fee, "resetFee", ReadConsume);
  if (cost.empty()) return std::nullopt;
  return cost.front().count;
}

void EquipForgeData::InitYuanShenSkill() {
  // The map is static, so without clearing a second fill would append every skill level again. It
  // stays empty when the table is missing.
  yuanshen_skill_info.clear();
  TablePtr rec = ServerRecord(kTalentTable);
  if (!rec) return;
  for (int line = 1; line <= 3; ++line) {
    const json* row = TableAt(*rec, line);
    if (!row || !row->is_object() || !row->contains("strong")) continue;
    // Going up through the levels is what leaves each skill's list sorted by needed level; only
    // levels 1 to 10 are searched.
    for (int lv = 1; lv <= 10; ++lv) {
      const json* level = TableAt((*row)["strong"], lv);
      if (!level || !level->is_object() || !level->contains("skill")) continue;
      const json& skill = (*level)["skill"];
      auto id = FieldInt<int>(skill, "id");
      if (!id) continue;
      yuanshen_skill_info[line][*id].push_back({lv, line, FieldInt<int>(skill, "level").value_or(0), *id});
    }
  }
}

// Null when the table or row i is missing; otherwise the row shares the lifetime of its table.
TablePtr EquipForgeData::GetActorGloryRule(int i) const {
  TablePtr rec = ServerRecord("rule/ActorHonorRuleConfig");
  const json* rows = rec ? TableAt(*rec, 1) : nullptr;
  const json* row = rows ? TableAt(*rows, i) : nullptr;
  return row ? TablePtr(rec, row) : nullptr;
}

std::vector<CfgAttr> EquipForgeData::GetHonorAttrList(int grade, int star) const {
  // Unlike the other tables here, this one is fetched through GetServerConfigEx.
  TablePtr rec = ServerRecord("attr/HonorGradeStarAttrsConfig", true);
  const json* list = rec ? Walk(rec.get(), {grade, star}) : nullptr;
  return list ? ReadAttrList(*list, "HonorGradeStarAttrsConfig") : std::vector<CfgAttr>{};
}

namespace {
// Families 1 and 12 read the same table, so a change to it affects both; any family other than 1,
// 4 and 12 gets null.
TablePtr FamilyTable(int family, std::string_view role_name, std::string_view horcrux_name) {
  if (family == 1 || family == 12) return NamedTables::Get(role_name);
  if (family == 4) return NamedTables::Get(horcrux_name);
  return nullptr;
}
}  // namespace

TablePtr EquipForgeData::GetEqClearAttrSmithCfg(int family) {
  return FamilyTable(family, "EquipNonsuchAttrSmithCfg", "HorcruxNonsuchAttrSmithCfg");
}

TablePtr EquipForgeData::GetEqClearColorCfg(int family) {
  return FamilyTable(family, "EquipClearColorCfg", "HorcruxEquipClearColorCfg");
}

TablePtr EquipForgeData::GetEqSpecialAttrSmithCfg(int family) {
  return FamilyTable(family, "EquipSpecialAttrSmithCfg", "HorcruxSpecialAttrSmithCfg");
}
