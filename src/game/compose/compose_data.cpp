/*
 * Reads the compose tables into plain structs and keeps the server's state for tracks 1 to 16 and
 * god-pot layers, whose forge types are 17 to 26. The table getters open their table on each call
 * and answer with nothing, or an empty list, when a path or index is absent. The constructor
 * derives the skill list and the set of god-pot cost items, so ConfigManager must be ready before
 * it runs. Setters merge pushes into maps, and a god-pot report also rebuilds the top records
 * before its event fires. The const queries join that state with tables, bag and role attributes
 * to decide what is open, finished or affordable.
 */
#include "game/compose/compose_data.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/config_manager.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/compose/compose_event_type.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "runtime/script_globals.h"

using nlohmann::json;

namespace {

// Lives in a slot of the script globals and not in ComposeData, so its content can outlast one
// instance; InitSkillInfo therefore clears it before filling.
struct ComposeSkillSlot {
  std::map<int, std::vector<ComposeSkillInfo>> skills;
};

// A list counted from 1, written either as an array or as an object keyed "1", "2", ...
const json* Nth(const json* j, int n) {
  // A null input gives null back, which lets lookups be chained, as in Nth(Nth(record, a), b),
  // with one check at the end.
  if (!j || n < 1) return nullptr;
  if (j->is_array()) return At1(*j, n);
  if (j->is_object()) {
    auto it = j->find(std::to_string(n));
    return it == j->end() ? nullptr : &*it;
  }
  return nullptr;
}

// For an object this counts the unbroken run from "1": the keys "1", "2" and "4" give 2. Entries
// behind a gap are not reached by loops that use this length.
int Length(const json* j) {
  if (!j) return 0;
  if (j->is_array()) return static_cast<int>(j->size());
  int n = 0;
  if (j->is_object())
    while (j->contains(std::to_string(n + 1))) ++n;
  return n;
}

const json* Field(const json* j, std::string_view name) {
  if (!j || !j->is_object()) return nullptr;
  auto it = j->find(name);
  return it == j->end() ? nullptr : &*it;
}

// Element 1 of a record-form server table, kept alive by the returned pointer.
TablePtr Record(const std::string& path) {
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(path) : nullptr;
  return doc ? At1(doc, 1) : nullptr;
}

// Logs a given text only the first time, since the red-dot checks repeat the same lookups over and
// over.
void Missing(const std::string& what) {
  if (engine::logging::FirstTime("ComposeData " + what)) Log("[ComposeData] nothing at ", what);
}

// Path("attr/", "PropUpgrade", 5, "AttrsConfig") gives "attr/PropUpgrade5AttrsConfig".
std::string Path(std::string_view folder, std::string_view name, int n, std::string_view tail) {
  return std::string(folder) + std::string(name) + std::to_string(n) + std::string(tail);
}

// A missing or malformed list comes back empty, and callers read that differently: CheckNeedItem
// sees nothing to pay, while CheckGodPotOnePosCanUpLv refuses the raise.
std::vector<ComposeConsume> ReadConsumes(const json* list) {
  std::vector<ComposeConsume> out;
  if (!list || !list->is_array()) return out;
  for (const json& c : *list) {
    if (!c.is_object()) continue;
    out.push_back({LooseInt<int>(c, "type"), LooseInt<int>(c, "id"), LooseInt<std::int64_t>(c, "count")});
  }
  return out;
}

// Both values must be numbers, or the whole pair is dropped and the entry has no level gate.
// Elements after the second are ignored.
std::optional<std::pair<int, int>> ReadPair(const json* j) {
  if (!j || !j->is_array() || j->size() < 2) return std::nullopt;
  auto a = NumberAs<int>((*j)[0], "pair");
  auto b = NumberAs<int>((*j)[1], "pair");
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

// Parts absent from the table leave the struct's initial values in place, so a star without "cond"
// or "skill" simply has neither.
ComposeStarCfg ReadStar(const json& j) {
  ComposeStarCfg s;
  s.consumes = ReadConsumes(Field(&j, "consumes"));
  s.circle_level = ReadPair(Field(Field(&j, "cond"), "circleLevel"));
  if (const json* skill = Field(&j, "skill"); skill && skill->is_object())
    s.skill = std::pair{LooseInt<int>(*skill, "id"), LooseInt<int>(*skill, "level")};
  if (const json* up = Field(&j, "valueUpgrade"); up && up->is_object())
    if (auto v = FieldInt<std::int64_t>(*up, "maxValue")) s.max_value = *v;
  s.oneKeyConsumes = ReadConsumes(Field(&j, "oneKeyConsumes"));
  if (auto v = FieldInt<std::int64_t>(j, "showRate")) s.showRate = *v;
  return s;
}

ComposeStepCfg ReadStep(const json& j) {
  ComposeStepCfg s;
  // Stays unset without an object, which is how GetComposeActiveCfg can report that a step has no
  // activation entry.
  if (const json* a = Field(&j, "active"); a && a->is_object()) s.active = ReadStar(*a);
  const json* stars = Field(&j, "stars");
  for (int n = 1, len = Length(stars); n <= len; ++n) {
    const json* star = Nth(stars, n);
    // A malformed star still takes its place as an empty entry, because GetComposeUpCfg finds star
    // n at index n - 1 and skipping one would shift the later prices.
    s.stars.push_back(star && star->is_object() ? ReadStar(*star) : ComposeStarCfg{});
  }
  s.icon = LooseText(j, "icon");
  s.icon2 = LooseText(j, "icon2");
  s.name = LooseText(j, "name");
  s.name2 = LooseText(j, "name2");
  s.effect = LooseInt<int>(j, "effect");
  s.bgquality = LooseInt<int>(j, "bgquality");
  s.iconeffect = LooseInt<int>(j, "iconeffect");
  return s;
}

// Nothing and an empty list mean different things: nothing says the table has no such level, which
// IsLvFull depends on, while an empty array is a level that exists without attributes.
std::optional<ComposeAttrList> ReadAttrs(const json* list, const std::string& where) {
  if (!list || !list->is_array()) {
    Missing(where);
    return std::nullopt;
  }
  ComposeAttrList out;
  for (const json& a : *list) {
    auto t = a.is_object() ? FieldInt<int>(a, "type") : std::nullopt;
    auto v = a.is_object() ? FieldInt<std::int64_t>(a, "value") : std::nullopt;
    // One bad attribute is left out and the rest of the list is kept; the log speaks once for each
    // place.
    if (!t || !v) {
      if (engine::logging::FirstTime("ComposeData bad " + where))
        Log("[ComposeData] a bad attribute in ", where, " skipped");
      continue;
    }
    const json* add = Field(&a, "add");
    out.push_back({*t, *v, add && add->is_boolean() && add->get<bool>(), LooseInt<std::int64_t>(a, "showValue")});
  }
  return out;
}

// The attribute list at record[a][b] of a server table.
std::optional<ComposeAttrList> AttrsAt(const std::string& path, int a, int b) {
  // Nth returns pointers into the record, so this owner has to stay in scope until ReadAttrs has
  // copied the values.
  TablePtr record = Record(path);
  const std::string where = path + " " + std::to_string(a) + " " + std::to_string(b);
  return ReadAttrs(Nth(Nth(record.get(), a), b), where);
}

// Level -> attribute list of one entry of a [key][level] table; nothing without the entry.
std::optional<std::map<int, ComposeAttrList>> LevelAttrs(const json* entry, const std::string& where) {
  if (!entry) {
    Missing(where);
    return std::nullopt;
  }
  std::map<int, ComposeAttrList> out;
  // A level whose list is not an array is left out of the map, while its neighbours stay.
  auto keep = [&](int lv, const json& list) {
    if (auto attrs = ReadAttrs(&list, where + " " + std::to_string(lv))) out[lv] = std::move(*attrs);
  };
  // Object tables may skip levels ("5" alone).
  if (entry->is_object()) {
    // Walks the real keys instead of using Length, which would stop at the first gap. Keys that
    // are not whole numbers from 1 up to the int range are ignored.
    for (const auto& [key, list] : entry->items())
      if (auto lv = IntKey(key); lv && *lv >= 1 && *lv <= std::numeric_limits<int>::max())
        keep(static_cast<int>(*lv), list);
  } else if (entry->is_array()) {
    // In the array form the level is the index plus 1.
    for (std::size_t i = 0; i < entry->size(); ++i) keep(static_cast<int>(i + 1), (*entry)[i]);
  }
  return out;
}

constexpr const char* kSuitAttrPath = "attr/SuperFurnaceSuitAttrConfig";

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

}  // namespace

ComposeData::ComposeData() {
  // An instance that is not the singleton must not clear and refill the shared skill slot.
  if (Instance != this) return;
  InitSkillInfo();
  // Collects once the bag items that any god-pot level costs, so a bag change can be matched
  // against a set instead of opening up to forty position tables.
  for (int layer = 1; layer <= GodPotLayMax; ++layer) {
    // The unchecked dereference holds as long as GodPotLayMax stays within the ten layers that
    // GodPotLayToType accepts.
    const int type = *GodPotLayToType(layer);
    for (int pos = 1; pos <= 4; ++pos) {
      const auto levels = GetGodPotOnePosUpCfg(type, pos);
      if (!levels) continue;
      for (const GodPotLevelCfg& lv : *levels)
        for (const ComposeConsume& c : lv.consumes)
          if (c.type == 0) godpot_items_.insert(c.id);
    }
  }
}

// Stars in one step of a track. The level conversions multiply and divide by it, so it may never
// be 0, and a changed value shifts the flat level of existing steps.
int ComposeData::GetMaxStarByType(int type) {
  switch (type) {
    case 9:
      return 5;
    case 4:
      return 1;
    case 10:
      return 12;
    case 16:
      return 6;
    default:
      return 10;
  }
}

std::optional<int> ComposeData::TypeToObjAttr(int type) {
  switch (type) {
    case 3:
      return OBJ_ATTR::ACTOR_BOSS_VALUE;
    case 5:
      return OBJ_ATTR::ACTOR_MAGIC_SOUL;
    case 6:
      return OBJ_ATTR::ACTOR_SHIELD_SPIRIT;
    case 7:
      return OBJ_ATTR::ACTOR_GEM_CRYSTAL;
    case 8:
      return OBJ_ATTR::ACTOR_PEARL_CHIP;
    case 14:
      return OBJ_ATTR::PROP_ACTOR_PERSON_SPIRIT;
    case 15:
      return OBJ_ATTR::PROP_ACTOR_SWORD_VALUE;
    default:
      return std::nullopt;
  }
}

// Reverses TypeToObjAttr for types 5 to 8 and 14. The attributes of types 3 and 15 have no entry;
// ComposeCtrl handles that of 15 itself.
std::optional<std::string_view> ComposeData::ObjAttrToRemindName(int attr) {
  switch (attr) {
    case OBJ_ATTR::ACTOR_MAGIC_SOUL:
      return RemindName::EqXueHu;
    case OBJ_ATTR::ACTOR_SHIELD_SPIRIT:
      return RemindName::EqShenDun;
    case OBJ_ATTR::ACTOR_GEM_CRYSTAL:
      return RemindName::EqWuHun;
    case OBJ_ATTR::ACTOR_PEARL_CHIP:
      return RemindName::EqLingZhu;
    case OBJ_ATTR::PROP_ACTOR_PERSON_SPIRIT:
      return RemindName::YuanShenLevelUp;
    default:
      return std::nullopt;
  }
}

// Indexed by type - 5, so type 5 gives 23, type 7 gives 24 and type 9 gives 20.
std::optional<int> ComposeData::WayType(int type) {
  static constexpr std::array<int, 5> kWays = {23, 22, 24, 21, 20};
  if (type < 5 || type > 9) return std::nullopt;
  return kWays[static_cast<std::size_t>(type - 5)];
}

std::optional<int> ComposeData::TypeToFastShopType(int type) {
  // QuicklyBuyType Type_3 .. Type_7
  if (type < 5 || type > 9) return std::nullopt;
  return type - 2;
}

std::optional<int> ComposeData::Skill(int type) {
  if (type == 7) return 30;
  if (type == 8) return 31;
  return std::nullopt;
}

// Forge type 17 is layer 1 and 26 is layer 10; GodPotLayToType is the exact inverse. SetGodPotData
// also uses the empty answer to reject other types.
std::optional<int> ComposeData::GodPotTypeToLay(int forge_type) {
  if (forge_type < 17 || forge_type > 26) return std::nullopt;
  return forge_type - 16;
}

std::optional<int> ComposeData::GodPotLayToType(int layer) {
  if (layer < 1 || layer > 10) return std::nullopt;
  return layer + 16;
}

// Merges, so a push may carry only the changed tracks and the others keep their state.
void ComposeData::SetComposeData(const std::map<int, ComposeTrackState>& data_list) {
  for (const auto& [type, state] : data_list) tracks_[type] = state;
  // Set even for an empty push: from then on a track the server has not named counts as inactive
  // instead of unknown.
  has_data_ = true;
}

// Without a type there is no bar to store under, so the progress is dropped.
void ComposeData::SetComposeBarData(std::optional<int> type, std::int64_t progress) {
  if (type) bars_[*type] = progress;
}

void ComposeData::SetActivateAttrsData(const std::map<int, ActivateAttrRecord>& records) {
  for (const auto& [key, r] : records) activate_attrs_[key] = r;
}

// Nothing means no push has arrived yet; after one, an unnamed track reads as step 0, star 0.
// Callers rely on this to tell unknown from not activated.
std::optional<ComposeTrackState> ComposeData::GetComposeDataByType(int type) const {
  if (!has_data_) return std::nullopt;
  auto it = tracks_.find(type);
  if (it == tracks_.end()) return ComposeTrackState{};
  return it->second;
}

// Unlike the tracks, a bar that was never reported stays nothing and does not turn into 0.
std::optional<std::int64_t> ComposeData::GetComposeBarDataByType(int type) const {
  auto it = bars_.find(type);
  if (it == bars_.end()) return std::nullopt;
  return it->second;
}

std::optional<ActivateAttrRecord> ComposeData::GetActivateAttrsData(int key) const {
  auto it = activate_attrs_.find(key);
  if (it == activate_attrs_.end()) return std::nullopt;
  return it->second;
}

// Treats the attribute as a set of flags: the value 5 has bits 0 and 2 on and bit 1 off. The range
// ends at 62, so the sign bit is never read.
bool ComposeData::GetIsDoubleAttrByComposeType(int bit) {
  if (bit < 0 || bit > 62) return false;
  return ((static_cast<std::uint64_t>(RoleAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME)) >> bit) & 1u) != 0;
}

// Flattens step and star to one level: type 5 at step 3, star 4 is 2 * 10 + 4 = 24, and type 16 at
// step 2, star 6 is 12. The product is formed in 64 bits and clamped because step and star come
// from the server.
int ComposeData::StepStarToLv(int type, int step, int star) {
  if (step <= 0) return 0;
  const std::int64_t lv = static_cast<std::int64_t>(step - 1) * GetMaxStarByType(type) + star;
  return static_cast<int>(std::clamp<std::int64_t>(lv, 0, std::numeric_limits<int>::max()));
}

// Before the first push the level is 0, so conditions built on it fail for any positive need.
int ComposeData::GetComposeStepStarToLv(int type) const {
  const auto s = GetComposeDataByType(type);
  return s ? StepStarToLv(type, s->step, s->star) : 0;
}

// The inverse of StepStarToLv. Subtracting 1 first keeps the last star in its own step: with ten
// stars, level 10 is step 1, star 10, and level 24 is step 3, star 4.
std::pair<int, int> ComposeData::GetComposeLvToStepStar(int type, int level) {
  if (level <= 0) return {0, 0};
  const int n = GetMaxStarByType(type);
  return {(level - 1) / n + 1, (level - 1) % n + 1};
}

bool ComposeData::IsShowDoubleKnifeAdvertsIcon() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return day >= 5 && day <= 14;
}

std::vector<ComposeStepCfg> ComposeData::GetComposeCfg(int type) {
  std::vector<ComposeStepCfg> out;
  TablePtr record = Record(Path("smith/PropertyUpgrade/", "PropertyUpgrade", type, "Config"));
  for (int step = 1, len = Length(record.get()); step <= len; ++step) {
    const json* s = Nth(record.get(), step);
    // A malformed step is kept as an empty one, so that index i stays step i + 1; InitSkillInfo
    // derives its step numbers from that.
    out.push_back(s && s->is_object() ? ReadStep(*s) : ComposeStepCfg{});
  }
  return out;
}

std::optional<ComposeStepCfg> ComposeData::GetComposeStepCfg(int type, int step) {
  const std::string path = Path("smith/PropertyUpgrade/", "PropertyUpgrade", type, "Config");
  TablePtr record = Record(path);
  const json* s = Nth(record.get(), step);
  if (!s || !s->is_object()) {
    Missing(path + " step " + std::to_string(step));
    return std::nullopt;
  }
  return ReadStep(*s);
}

// Nothing can mean that the step does not exist or that it has no activation entry.
std::optional<ComposeStarCfg> ComposeData::GetComposeActiveCfg(int type, int step) {
  auto s = GetComposeStepCfg(type, step);
  return s ? s->active : std::nullopt;
}

// Stars count from 1, so star 0 finds nothing, as does a star past the end of the list.
std::optional<ComposeStarCfg> ComposeData::GetComposeUpCfg(int type, int step, int star) {
  auto s = GetComposeStepCfg(type, step);
  if (!s || star < 1 || star > static_cast<int>(s->stars.size())) return std::nullopt;
  return s->stars[static_cast<std::size_t>(star - 1)];
}

// Attributes come from the PropUpgrade tables, while costs and names come from PropertyUpgrade; a
// level can exist in one and not in the other.
std::optional<ComposeAttrList> ComposeData::GetLvPropertyCfg(int type, int step, int star) {
  return AttrsAt(Path("attr/", "PropUpgrade", type, "AttrsConfig"), step, star);
}

ComposeAttrList ComposeData::GetLvPropertyAttrs(int type, int step, int star) {
  return GetLvPropertyCfg(type, step, star).value_or(ComposeAttrList{});
}

std::vector<RoleData::AttrStr> ComposeData::GetLvPropertyAttrStrList(int type, int step, int star) {
  std::vector<AttrRecord> records;
  // Only type and value go into the text; the add flag and showValue are left behind.
  for (const ComposeAttr& a : GetLvPropertyAttrs(type, step, star))
    records.push_back({a.type, static_cast<double>(a.value)});
  return RoleData::FormatRoleAttrStr(records);
}

// Gives the attributes of a level and of the one after it, for showing them together. Type 5 at
// step 2, star 10 pairs with step 3, star 1. An inactive track at 0/0 has no current list and step
// 1, star 1 as its next; after the last level the next list is nothing.
std::pair<std::optional<ComposeAttrList>, std::optional<ComposeAttrList>> ComposeData::GetLvPropertyShowAttrList(
    int type, int step, int star) {
  const int s = step > 0 ? step : 1;
  auto cur = GetLvPropertyCfg(type, s, star);
  std::optional<ComposeAttrList> next;
  if (star >= GetMaxStarByType(type)) {
    // The bound keeps s + 1 from overflowing for a step at the int limit.
    if (s < std::numeric_limits<int>::max()) next = GetLvPropertyCfg(type, s + 1, 1);
  } else {
    next = GetLvPropertyCfg(type, s, star + 1);
  }
  return {std::move(cur), std::move(next)};
}

// Asks whether the given level itself has no attribute list, so a missing table also counts as
// full. IsFull answers from the cost table and looks one step ahead.
bool ComposeData::IsLvFull(int type, int step, int star) { return !GetLvPropertyCfg(type, step, star).has_value(); }

std::optional<ComposeAttrList> ComposeData::GetComposeJueXingAttrCfg(int key) {
  const std::string path = "attr/BitPropertySignAttrsConfig";
  TablePtr record = Record(path);
  return ReadAttrs(Nth(record.get(), key), path + " " + std::to_string(key));
}

std::optional<ComposeAttrList> ComposeData::GetActivateAttrsCfg(int key, int level) {
  return AttrsAt("attr/ActivateAttrsConfig", key, level);
}

// A track is full at the last star of its last step, for type 10 at star 12 of the final step.
bool ComposeData::IsFull(int type, int step, int star) {
  // An inactive track is never full, even if its table cannot be read.
  if (step == 0 && star == 0) return false;
  TablePtr record = Record(Path("smith/PropertyUpgrade/", "PropertyUpgrade", type, "Config"));
  // The server's step is not trusted to leave room for one more.
  const bool has_next = step < std::numeric_limits<int>::max() && Nth(record.get(), step + 1) != nullptr;
  // For type 13 the last step alone ends the track, whatever the star.
  if (type == 13) return !has_next;
  return !has_next && star == GetMaxStarByType(type);
}

// Gathers the skills of tracks 7, 8 and 16 by skill id. Within one id the records follow track
// order and then step order, so a reader can walk them upwards.
void ComposeData::InitSkillInfo() {
  auto& skills = Globals().Slot<ComposeSkillSlot>().skills;
  skills.clear();
  for (int type : {7, 8, 16}) {
    const std::vector<ComposeStepCfg> steps = GetComposeCfg(type);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // Only the first star of a step is looked at; a skill named on a later star is not
      // collected.
      if (steps[i].stars.empty() || !steps[i].stars[0].skill) continue;
      const auto [id, level] = *steps[i].stars[0].skill;
      skills[id].push_back({1, level, static_cast<int>(i + 1), id});
    }
  }
}

// Refers straight into the global slot, so references to its lists end when InitSkillInfo clears
// it again.
const std::map<int, std::vector<ComposeSkillInfo>>& ComposeData::GetSkillInfo() {
  return Globals().Slot<ComposeSkillSlot>().skills;
}

// Nothing means the position has no "strong" list at all. Otherwise index lv - 1 is level lv, and
// a malformed level stays in as an entry without costs, which the raise check refuses.
std::optional<std::vector<GodPotLevelCfg>> ComposeData::GetGodPotOnePosUpCfg(int forge_type, int pos) {
  const std::string path = Path("smith/PropertyStrong/", "PropertyStrong", forge_type, "Config");
  TablePtr record = Record(path);
  const json* strong = Field(Nth(record.get(), pos), "strong");
  if (!strong) {
    Missing(path + " position " + std::to_string(pos));
    return std::nullopt;
  }
  std::vector<GodPotLevelCfg> out;
  for (int lv = 1, len = Length(strong); lv <= len; ++lv) {
    const json* e = Nth(strong, lv);
    GodPotLevelCfg cfg;
    if (e && e->is_object()) {
      cfg.consumes = ReadConsumes(Field(e, "consumes"));
      cfg.itemid = LooseInt<int>(*e, "itemid");
      if (const json* cond = Field(e, "cond"); cond && cond->is_object()) {
        // Remembers that a condition object exists even if its fields are unreadable, since
        // CheckGodPotOneTypeOpen keeps a layer closed when its first level has none.
        cfg.has_cond = true;
        if (auto f = FieldInt<int>(*cond, "furnaceStar")) cfg.furnace_star = *f;
        // Fewer than three elements mean no previous-layer condition. An unreadable number becomes
        // 0, and position 0 makes PrevLayerCondMet look at the layer as a whole.
        if (const json* s = Field(cond, "superFurnaceLevel"); s && s->is_array() && s->size() >= 3)
          cfg.super_furnace_level = std::array<int, 3>{LooseNumberAs<int>((*s)[0], "layer").value_or(0),
                                                       LooseNumberAs<int>((*s)[1], "position").value_or(0),
                                                       LooseNumberAs<int>((*s)[2], "level").value_or(0)};
      }
    }
    out.push_back(std::move(cfg));
  }
  return out;
}

// Reads the whole position each time to hand out one level, so loops over levels should take
// GetGodPotOnePosUpCfg once.
std::optional<GodPotLevelCfg> ComposeData::GetGodPotUpOneLvCfg(int forge_type, int pos, int lv) {
  auto levels = GetGodPotOnePosUpCfg(forge_type, pos);
  if (!levels || lv < 1 || lv > static_cast<int>(levels->size())) return std::nullopt;
  return (*levels)[static_cast<std::size_t>(lv - 1)];
}

std::optional<std::map<int, std::vector<GodPotLevelCfg>>> ComposeData::GetGodPotUpgradeAllCfg(int forge_type) {
  TablePtr record = Record(Path("smith/PropertyStrong/", "PropertyStrong", forge_type, "Config"));
  if (!record) return std::nullopt;
  // Positions without a "strong" list are tested for first and left out, so their absence is not
  // logged as missing.
  std::map<int, std::vector<GodPotLevelCfg>> out;
  for (int pos = 1, len = Length(record.get()); pos <= len; ++pos)
    if (Field(Nth(record.get(), pos), "strong"))
      if (auto levels = GetGodPotOnePosUpCfg(forge_type, pos)) out[pos] = std::move(*levels);
  return out;
}

std::optional<std::vector<ComposeConsume>> ComposeData::GetGodPotConsumesCfg(int forge_type, int pos, int lv) {
  auto cfg = GetGodPotUpOneLvCfg(forge_type, pos, lv);
  if (!cfg) return std::nullopt;
  // The level was copied out of the table, so its costs can be moved without touching the table.
  return std::move(cfg->consumes);
}

std::optional<GodPotCond> ComposeData::GetGodPotUpLvCondsCfg(int forge_type, int pos, int lv) {
  auto cfg = GetGodPotUpOneLvCfg(forge_type, pos, lv);
  if (!cfg || !cfg->has_cond) return std::nullopt;
  return GodPotCond{cfg->furnace_star, cfg->super_furnace_level};
}

std::optional<ComposeAttrList> ComposeData::GetGodPotOneTypeOnePosOneLvAttr(int forge_type, int pos, int lv) {
  return AttrsAt(Path("attr/", "PropStrong", forge_type, "AttrsConfig"), pos, lv);
}

// Maps position to level to attributes. Maps are used because a position or level without a
// readable list is simply absent.
std::optional<std::map<int, std::map<int, ComposeAttrList>>> ComposeData::GetGodPotOneTypeTotalAttr(int forge_type) {
  const std::string path = Path("attr/", "PropStrong", forge_type, "AttrsConfig");
  TablePtr record = Record(path);
  if (!record) return std::nullopt;
  std::map<int, std::map<int, ComposeAttrList>> out;
  for (int pos = 1, len = Length(record.get()); pos <= len; ++pos)
    if (auto levels = LevelAttrs(Nth(record.get(), pos), path + " " + std::to_string(pos))) out[pos] = *levels;
  return out;
}

// Indexed by the layer, 1 to 10, and not by the forge type that the neighbouring getters take.
std::optional<ComposeAttrList> ComposeData::GetGodPotOneTypeOneLvSuitAttr(int layer, int lv) {
  return AttrsAt(kSuitAttrPath, layer, lv);
}

std::optional<std::map<int, ComposeAttrList>> ComposeData::GetGodPotOneTypeSuitTotalAttr(int layer) {
  TablePtr record = Record(kSuitAttrPath);
  return LevelAttrs(Nth(record.get(), layer), std::string(kSuitAttrPath) + " " + std::to_string(layer));
}

// The item ids are the table's keys, so presence alone decides; without the table nothing can be
// decomposed.
bool ComposeData::IsGodPotDecomposeItem(int item_id) {
  TablePtr record = Record("item/CommonItemBatchRecycleConfig");
  return record && record->is_object() && record->contains(std::to_string(item_id));
}

// Stores one layer's report, notes which position rose, rebuilds the top records, then asks the
// decompose reminder and fires the event. The event comes last so that its listeners read finished
// state.
void ComposeData::SetGodPotData(const SlotForgeReport& report) {
  // Reports of other forge types leave everything alone, including the noted rise, and fire no
  // event. This also guarantees that each key of god_pot_ has a layer.
  if (!GodPotTypeToLay(report.type)) return;
  // Only the newest report may show a rise; without this an older one would be seen again at the
  // next report.
  godpot_rise_.clear();
  // The flag marks the first report of a layer, which is a starting point and must not look like a
  // rise from nothing.
  auto [it, first] = god_pot_.try_emplace(report.type);
  std::map<int, SlotForgeEntry>& layer = it->second;
  for (const SlotForgeEntry& e : report.entries) {
    // A layer has four positions; anything else would become a fifth one.
    if (e.key < 1 || e.key > 4) {
      Log("[ComposeData] god-pot type ", report.type, " position ", e.key, " is outside 1-4, dropped");
      continue;
    }
    auto old = layer.find(e.key);
    // Compared before the new entry overwrites the old one. A layer notes one position, so if 1
    // and 3 both rose in a report, the later entry stays.
    if (!first && old != layer.end() && old->second.lv < e.lv) godpot_rise_[report.type] = e.key;
    layer[e.key] = e;
  }
  SetGodPotNowTopData();
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GodPotDecompose);
  GlobalEventSystem::Fire(ComposeEventType::GODPOT_UPGRADE);
}

// Finds for each position the highest layer in which it has a level. The map runs upwards by forge
// type, so later layers overwrite earlier ones: level 5 in layer 1 and level 1 in layer 2 give
// layer 2, level 1, type 18. A position raised nowhere keeps layer 1, level 0, type 0.
void ComposeData::SetGodPotNowTopData() {
  godpot_top_.fill(GodPotTopRecord{1, 0, 0});
  for (int pos = 1; pos <= 4; ++pos) {
    for (const auto& [type, layer] : god_pot_) {
      auto e = layer.find(pos);
      if (e == layer.end() || e->second.lv <= 0) continue;
      // The unchecked dereference relies on SetGodPotData having filtered the types.
      godpot_top_[static_cast<std::size_t>(pos - 1)] = GodPotTopRecord{*GodPotTypeToLay(type), e->second.lv, type};
    }
  }
}

// Points into the stored map without copying, so callers see later reports through it; null means
// the layer was never reported.
const std::map<int, SlotForgeEntry>* ComposeData::GetGodPotDataByType(int forge_type) const {
  auto it = god_pot_.find(forge_type);
  return it == god_pot_.end() ? nullptr : &it->second;
}

std::optional<SlotForgeEntry> ComposeData::GetGodPotOnePosDataByType(int forge_type, int pos) const {
  const auto* layer = GetGodPotDataByType(forge_type);
  if (!layer) return std::nullopt;
  auto it = layer->find(pos);
  if (it == layer->end()) return std::nullopt;
  return it->second;
}

// A layer the server has not reported is not at its top. With ten levels in the table, a position
// at 9 answers false and one at 10 passes.
bool ComposeData::IsGodPotOneTypeAllTop(int forge_type) const {
  const auto* layer = GetGodPotDataByType(forge_type);
  if (!layer) return false;
  for (int pos = 1; pos <= 4; ++pos) {
    // A position the server has not sent is unraised; one the table gives no levels has
    // nothing left to raise.
    auto e = layer->find(pos);
    const int lv = e == layer->end() ? 0 : e->second.lv;
    const auto levels = GetGodPotOnePosUpCfg(forge_type, pos);
    if (levels && lv < static_cast<int>(levels->size())) return false;
  }
  return true;
}

// Each of the tracks 5 to 8 must reach the flat level on its own: a need of 24 takes step 3, star
// 4 in all four. No stated need counts as 0.
bool ComposeData::ComposeCondMet(std::optional<int> furnace_star) const {
  const int need = furnace_star.value_or(0);
  for (int type = 5; type <= 8; ++type)
    if (GetComposeStepStarToLv(type) < need) return false;
  return true;
}

bool ComposeData::PrevLayerCondMet(const std::optional<std::array<int, 3>>& super) const {
  if (!super) return true;
  // The triple is layer, position, level. {2, 3, 5} wants position 3 of layer 2 at level 5 or
  // more, while {2, 0, 5} wants that of each stored position in the layer.
  const auto [layer, pos, level] = *super;
  const auto type = GodPotLayToType(layer);
  if (pos > 0) {
    const auto e = type ? GetGodPotOnePosDataByType(*type, pos) : std::nullopt;
    return e && e->lv >= level;
  }
  const auto* stored = type ? GetGodPotDataByType(*type) : nullptr;
  if (!stored) return true;
  for (const auto& [p, e] : *stored)
    if (e.lv < level) return false;
  return true;
}

// The first level of position 1 speaks for the whole layer. The two partial answers are filled
// only when the layer is reported and that level has a condition, so a caller can tell an unmet
// condition from an unknown one.
GodPotOpen ComposeData::CheckGodPotOneTypeOpen(int forge_type) const {
  if (!GetGodPotDataByType(forge_type)) return {};
  const auto first = GetGodPotUpOneLvCfg(forge_type, 1, 1);
  if (!first || !first->has_cond) return {};
  GodPotOpen out;
  out.compose_cond = ComposeCondMet(first->furnace_star);
  out.prev_layer_cond = PrevLayerCondMet(first->super_furnace_level);
  out.open = *out.compose_cond && *out.prev_layer_cond;
  return out;
}

// Here lv is the level to reach, not the present one: a position at level 4 is asked with 5. A
// level past the table's end has no entry and gives false.
bool ComposeData::CheckGodPotOnePosCanUpLv(int forge_type, int pos, int lv) const {
  const auto cfg = GetGodPotUpOneLvCfg(forge_type, pos, lv);
  if (!cfg) return false;
  if (cfg->has_cond && (!PrevLayerCondMet(cfg->super_furnace_level) || !ComposeCondMet(cfg->furnace_star)))
    return false;
  // A level without costs is treated as one that cannot be raised, which also covers malformed
  // entries.
  if (cfg->consumes.empty()) return false;
  for (const ComposeConsume& c : cfg->consumes) {
    std::int64_t have = 0;
    // Items are counted in the bag and other types through the role attribute they map to. A type
    // without a mapping leaves 0, so any positive cost fails.
    if (c.type <= 0) {
      have = BagCount(c.id);
    } else if (const auto key = RoleData::GetAttrKey(c.type)) {
      have = RoleAttr(*key);
    }
    if (have < c.count) return false;
  }
  return true;
}

int ComposeData::GetGodPotUpgradeRemind() const {
  for (int layer = 1; layer <= GodPotLayMax; ++layer) {
    const int type = *GodPotLayToType(layer);
    const auto* stored = GetGodPotDataByType(type);
    if (!stored) continue;
    // Only positions the server has sent are asked, each for its next level; the bound keeps that
    // addition from overflowing. The first position that can rise settles the answer.
    for (const auto& [pos, e] : *stored)
      if (e.lv < std::numeric_limits<int>::max() && CheckGodPotOnePosCanUpLv(type, pos, e.lv + 1)) return 1;
  }
  return 0;
}

// One recyclable item in the bag is enough; empty entries in the list are passed over.
int ComposeData::GetGodPotDecomposeRemind() const {
  if (!ItemData::Instance) return 0;
  for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList())
    if (item && IsGodPotDecomposeItem(item->item_id)) return 1;
  return 0;
}

// ---- furnace tracks ----

std::vector<FurnaceStepCfg> ComposeData::GetFurnaceCfg(int furnace_type) {
  std::vector<FurnaceStepCfg> out;
  // This table is keyed by furnace type at the top, so it is read directly instead of through
  // Record.
  TablePtr table = GetServerTable("EquipFurnaceCfg");
  const json* rows = table && table->is_object() ? Field(table.get(), std::to_string(furnace_type)) : nullptr;
  for (int n = 1, len = Length(rows); n <= len; ++n) {
    const json* row = Nth(rows, n);
    FurnaceStepCfg step;
    if (row && row->is_object()) {
      step.itemId = LooseInt<int>(*row, "itemId");
      step.icon = FieldInt<int>(*row, "icon");
      // The outer index is the star and the inner list holds the costs of that star.
      const json* costs = Field(row, "upgradeConsumes");
      for (int s = 1, stars = Length(costs); s <= stars; ++s)
        step.upgradeConsumes.push_back(ReadConsumes(Nth(costs, s)));
    } else {
      // The problem is logged, yet the row is still added below as an empty step, so positions in
      // the result keep matching step numbers.
      Missing("EquipFurnaceCfg " + std::to_string(furnace_type) + " " + std::to_string(n));
    }
    out.push_back(std::move(step));
  }
  return out;
}

std::optional<int> ComposeData::GetItemTypeByComposeType(int compose_type) {
  if (compose_type == ComposeType::XunZhang) return ItemType::itDecoration;
  return std::nullopt;
}

std::optional<int> ComposeData::ComposeTypeToEquipGridIndex(int compose_type) {
  if (compose_type == ComposeType::XunZhang) return EquipIndex::Decoration;
  return std::nullopt;
}

// Takes an item kind, not a compose type, and reverses GetItemTypeByComposeType; kinds without a
// track give an empty list.
std::vector<FurnaceStepCfg> ComposeData::GetConfigByType(int item_kind) {
  if (item_kind == ItemType::itDecoration) return GetFurnaceCfg(ComposeType::XunZhang);
  return {};
}

// Uses ten stars for each step regardless of type: level 20 is step 2, star 10, and level 21 is
// step 3, star 1. GetComposeLvToStepStar is the variant that respects the track's own star count.
std::pair<int, int> ComposeData::GetStepStar(int level) {
  if (level <= 0) return {0, 0};
  return {(level - 1) / 10 + 1, (level - 1) % 10 + 1};
}

// Here each level is a step of its own with a single star, so level 7 is step 7, star 1.
std::pair<int, int> ComposeData::GetThreeTalentStepStar(int level) {
  if (level <= 0) return {0, 0};
  return {level, 1};
}
