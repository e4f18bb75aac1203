/*
 * Reads the main role's state out of raw attribute numbers, keeps the job-change and gift data,
 * and turns attributes, money and levels into display text. Reads go through GetAttr to the record
 * held by GameVoManager; SetAttr writes there and then gives notice. Several attributes are
 * packed, so small helpers join 32-bit halves or test single bits. The text functions look up
 * table rows and language entries by type and fall back to a plain number or empty text.
 * Countdowns are kept as end times and compared with Status::NowTime.
 */
#include "game/role/role_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/role/attr_name.h"
#include "game/role/changejob/vocation_exchange_config.h"
#include "game/role/entity_state.h"
#include "game/skill/skill_data.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/status.h"

namespace {

// Adapts FormatRoleAttrStr to the (name, value) pairs of CommonDataManager::attr_namer, in the
// order of the input. The strings can be moved because the list is a temporary of this loop.
std::vector<std::pair<std::string, std::string>> NameAttrs(const std::vector<AttrRecord>& attrs) {
  std::vector<std::pair<std::string, std::string>> out;
  for (RoleData::AttrStr& s : RoleData::FormatRoleAttrStr(attrs))
    out.emplace_back(std::move(s.type_str), std::move(s.value_str));
  return out;
}

// The shared attribute lists write names through the role's table.
[[maybe_unused]] const bool kAttrNamerSet = (CommonDataManager::attr_namer = &NameAttrs, true);

// Each half is a 32-bit word; bits a server sets above them are dropped rather than overflowing.
std::int64_t Join32(std::int64_t high, std::int64_t low) {
  // The low word is cut to 32 bits first; otherwise a low word of -1 would set the whole upper
  // half. High 1 with low -1 gives 8589934591.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | static_cast<std::uint32_t>(low));
}

// The range test has to come first, since shifting a 64-bit word by a negative count or by 64 and
// more is undefined. In the word 5, bits 0 and 2 are set and bit 1 is not.
bool Bit(std::int64_t word, int k) { return k >= 0 && k < 64 && ((static_cast<std::uint64_t>(word) >> k) & 1u) != 0; }

// The row of a table of {"type": n, ...} rows, or nothing.
std::optional<nlohmann::json> TypeRow(std::string_view table, int type) {
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetConfig(table) : nullptr;
  if (doc && doc->is_array()) {
    for (const nlohmann::json& row : *doc) {
      // A row without a readable type gives an empty optional, which equals no number, so it is
      // passed over. The first match wins and is returned as a copy.
      if (FieldInt<int>(row, "type") == type) return row;
    }
  }
  // The key joins table and type, so a missing pair is logged once and not at each lookup. A table
  // that is absent or not an array ends here too.
  if (engine::logging::FirstTime(std::string(table) + ":" + std::to_string(type)))
    Log("RoleData: no row of type ", type, " in ", table);
  return std::nullopt;
}

// What the attribute-type table says of a type: percent makes FormatValueStr show a percentage,
// special selects the special colour. A type without a row has neither.
struct AttrType {
  bool percent = false;
  bool special = false;
};

AttrType AttrTypeOf(int type) {
  AttrType t;
  if (std::optional<nlohmann::json> row = TypeRow(RoleData::kAttrTypeTable, type)) {
    // A missing flag reads as false, but one that is present must be a JSON boolean: value()
    // throws on a number such as 1.
    t.percent = row->value("percent", false);
    t.special = row->value("special", false);
  }
  return t;
}

// At most two decimals, without trailing zeros.
std::string Decimal(double v) {
  // NaN and infinity would make the integer cast below undefined, so they show as 0.
  if (!std::isfinite(v)) return "0";
  const double rounded = std::round(v * 100) / 100;
  // Whole numbers are printed as integers. Below 9e15 a double still holds them exactly and the
  // cast fits. This branch also turns -0.001, which rounds to negative zero, into "0" and not
  // "-0".
  if (rounded == std::floor(rounded) && std::fabs(rounded) < 9e15)
    return std::to_string(static_cast<std::int64_t>(rounded));
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 2);
  // A number too long for the buffer ends in an error and shows as 0.
  if (ec != std::errc()) return "0";
  std::string s(buf, end);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The loop above stops at the point, so the zeros of the whole part survive: "12.50" becomes
  // "12.5", and 1e16 loses just its ".00".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string Coloured(std::string_view colour, std::string_view text) {
  return "{color;" + std::string(colour) + ";" + std::string(text) + "}";
}

// Pads a name with ideographic spaces to `width` code points.
std::string PadWide(std::string name, std::size_t width) {
  std::size_t points = 0;
  // Counts the bytes that are not UTF-8 continuation bytes, which is one per code point. A name of
  // two Chinese characters has six bytes but counts 2, so width 4 adds two spaces; a longer name
  // is left whole.
  for (unsigned char c : name) points += (c & 0xC0) != 0x80;
  for (; points < width; ++points) name += "\u3000";
  return name;
}

std::string Content(const std::vector<AttrRecord>& attrs, const AttrColours& colours, bool pad) {
  std::string out;
  for (const AttrRecord& a : attrs) {
    const bool special = AttrTypeOf(a.type).special;
    const std::string name = pad ? PadWide(AttrTypeName(a.type), 4) : AttrTypeName(a.type);
    // The break goes before an entry and not after it, so the text has no trailing line break and
    // an empty list gives an empty string.
    if (!out.empty()) out += "\n";
    out += Coloured(special ? colours.special_color : colours.type_str_color, name + "：");
    out +=
        Coloured(special ? colours.special_color : colours.value_str_color, RoleData::FormatValueStr(a.type, a.value));
  }
  return out;
}

}  // namespace

std::int64_t RoleData::GetAttr(int key) const {
  if (!GameVoManager::Instance) return DefaultAttr(key);
  return GameVoManager::Instance->GetMainRoleVo().GetAttr(key);
}

void RoleData::SetJobChangeData(const JobChangeData& data) {
  // Stored before the event so that listeners read the new data. Unlike SetAttr, this fires even
  // when nothing changed.
  job_change_ = data;
  GlobalEventSystem::Fire(OtherEventType::ROLE_JOB_CHANGE_DATA_BACK);
}

// Stores one attribute and tells the listeners of this object first, then the global event system.
// Without GameVoManager the value is dropped without notice.
void RoleData::SetAttr(int key, std::int64_t value) {
  if (!GameVoManager::Instance) return;
  auto& attrs = GameVoManager::Instance->GetMainRoleVo().attrs;
  auto it = attrs.find(key);
  const std::int64_t old = it == attrs.end() ? 0 : it->second;
  // Both the old value and whether the key existed are taken before the write below, which inserts
  // the key.
  const bool had = it != attrs.end();
  attrs[key] = value;
  // A key stored for the first time gives notice even with value 0, reported as 0 to 0; repeating
  // that 0 is silent.
  if (had && old == value) return;
  attr_listeners_.Notify(key, value, old);
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, key, value, old);
}

const MainRoleVo& RoleData::role_vo() const {
  // An empty record that lives as long as the program, so a reference can be returned while there
  // is no GameVoManager.
  static const MainRoleVo kNone;
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo() : kNone;
}

std::string RoleData::GetName() const { return role_vo().name; }

std::int64_t RoleData::GetBattle() const { return GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER); }

std::int64_t RoleData::GetRoleDrawGoldCount() const { return GetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT); }

std::int64_t RoleData::GetExp() const { return Join32(GetAttr(OBJ_ATTR::ACTOR_EXP_H), GetAttr(OBJ_ATTR::ACTOR_EXP_L)); }

std::int64_t RoleData::GetMaxExp() const {
  return Join32(GetAttr(OBJ_ATTR::ACTOR_MAX_EXP_H), GetAttr(OBJ_ATTR::ACTOR_MAX_EXP_L));
}

bool RoleData::IsEntityState(int state) const { return Bit(GetAttr(OBJ_ATTR::CREATURE_STATE), state); }

bool RoleData::GetIsPK() const { return IsEntityState(EntityState::StatePk); }

// Level 0 means the first job change is still to come. RoleCtrl uses this as the open rule of
// FirstChangeJobView.
bool RoleData::IsShowRoleFirstJobChangeIcon() const { return GetAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL) == 0; }

std::pair<int, int> RoleData::GetWearIdByType(int fashion_type) const {
  // Only the mount attribute is read here; other types give {0, 0}, with one log line per type.
  if (fashion_type != FASHION_TYPE::Mount) {
    if (engine::logging::FirstTime("GetWearIdByType:" + std::to_string(fashion_type)))
      Log("RoleData: no worn ids of fashion type ", fashion_type);
    return {0, 0};
  }
  const auto v = static_cast<std::uint64_t>(GetAttr(OBJ_ATTR::PROP_ACTOR_USING_SHOW_FATION3));
  // Two 16-bit ids share the attribute, the first in the low bits: 0x00020005 gives {5, 2}. Higher
  // bits are ignored.
  return {static_cast<int>(v & 0xFFFF), static_cast<int>((v >> 16) & 0xFFFF)};
}

int RoleData::IsOpenEqByType(int k) const {
  // Bit would accept positions up to 63; here just 0 to 7 count, and others read as locked.
  if (k < 0 || k > 7) return 0;
  return Bit(GetAttr(OBJ_ATTR::PROP_ACTOR_EQUIP_UNLOCK), k) ? 1 : 0;
}

bool RoleData::IsSocialMask(int post) const { return Bit(GetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK), post); }

int RoleData::GetJob() const {
  const int prof = static_cast<int>(GetAttr(OBJ_ATTR::ACTOR_PROF));
  // Profession 1 is reported as ROLE_PROF_4 once its vocation level is above 0; other professions
  // stay as they are. After the change IsMyJob(ROLE_PROF_1) is therefore false, and code that
  // needs the base profession must read ACTOR_PROF.
  if (prof == GameEnum::ROLE_PROF_1 && GetAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL) > 0) return GameEnum::ROLE_PROF_4;
  return prof;
}

bool RoleData::IsMyJob(int job) const { return GetJob() == job; }

bool RoleData::IsEnoughLevelZhuan(int level) const { return GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= level; }

std::string RoleData::GetLevelString(int level) {
  // Without the language entry the bare number is shown.
  if (std::optional<std::string> fmt = Language::Get("Role", "LevelText")) return FormatText(*fmt, level);
  return std::to_string(level);
}

std::string RoleData::GetMoneyNameByRewardType(int award_type) {
  std::optional<nlohmann::json> row = TypeRow(kMoneyTable, award_type);
  return row ? FieldText(*row, "name").value_or("") : "";
}

std::string RoleData::GetMoneyTypeIconByAwarType(int award_type) {
  std::optional<nlohmann::json> row = TypeRow(kMoneyTable, award_type);
  if (!row) return "";
  std::optional<int> icon = FieldInt<int>(*row, "icon");
  return icon ? ResPath::GetItem(*icon) : "";
}

std::optional<int> RoleData::GetVirtualItemIdByAwarType(int award_type) {
  std::optional<nlohmann::json> row = TypeRow(kMoneyTable, award_type);
  return row ? FieldInt<int>(*row, "item") : std::nullopt;
}

AnimPath RoleData::GetFasionEffectShow(int fashion_type, int model) {
  constexpr std::string_view kStand = "stand";
  // HuanChi and ShuangDao share one animation path. A type without a case, such as Shoes, gets an
  // empty AnimPath.
  switch (fashion_type) {
    case FASHION_TYPE::Clothes:
      return ResPath::GetRoleBigAnimPath(model, kStand);
    case FASHION_TYPE::Weapon:
      return ResPath::GetWuqiBigAnimPath(model, kStand);
    case FASHION_TYPE::SecondWeapon:
      return ResPath::GetDouLiBigAnimPath(model, kStand);
    case FASHION_TYPE::HuanChi:
    case FASHION_TYPE::ShuangDao:
      return ResPath::GetChibangBigAnimPath(model, kStand);
    case FASHION_TYPE::Mount:
      return ResPath::GetMountAnimPath(model, kStand, 4);
    default:
      return {};
  }
}

std::optional<int> RoleData::GetAttrKey(int award_type) {
  std::optional<nlohmann::json> row = TypeRow(kMoneyTable, award_type);
  // The money table gives the attribute by its name, which is resolved to a key here. A missing
  // row, a missing field and an unknown name all end in nullopt.
  std::optional<std::string> name = row ? FieldText(*row, "attr") : std::nullopt;
  return name ? OBJ_ATTR::FindByName(*name) : std::nullopt;
}

std::int64_t RoleData::GetMoneyNumByAwarType(int award_type) const {
  std::optional<int> key = GetAttrKey(award_type);
  // A type without a key reads as 0, which the caller cannot tell from an empty purse.
  return key ? GetAttr(*key) : 0;
}

std::string RoleData::ToStringByNumber(std::int64_t n) {
  constexpr std::int64_t kWan = 10000;
  constexpr std::int64_t kYi = 100000000;
  // The magnitude only picks the unit; the signed number is what gets divided, and division cuts
  // toward zero. So 99999 stays whole, 123456 becomes 12 and the unit, -123456 becomes -12 and the
  // unit, and 250000000 becomes 2 and the larger unit.
  const std::int64_t mag = n < 0 ? -n : n;
  // Without the unit word a shortened number would read wrong, so it stays whole.
  if (mag >= kYi) {
    if (auto unit = Language::Get("Common", "UnitYi")) return std::to_string(n / kYi) + *unit;
  } else if (mag >= 10 * kWan) {
    if (auto unit = Language::Get("Common", "UnitWan")) return std::to_string(n / kWan) + *unit;
  }
  return std::to_string(n);
}

bool RoleData::IsSpecialAttrType(int type) { return AttrTypeOf(type).special; }

std::string AttrTypeName(int type) {
  std::optional<std::string> name = Language::Get("Role", "BuffAttrName", type);
  // An empty name counts as missing, so the text is not left blank.
  if (name && !name->empty()) return *name;
  if (engine::logging::FirstTime("RoleData:attr-name:" + std::to_string(type)))
    Log("RoleData: attribute type ", type, " has no name in Role.BuffAttrName");
  return std::to_string(type);
}

std::string RoleData::FormatValueStr(int type, double value) {
  // Percent types are stored in hundredths of a percent: 1250 shows as "12.5%".
  if (AttrTypeOf(type).percent) return Decimal(value / 100) + "%";
  return Decimal(value);
}

std::vector<RoleData::AttrStr> RoleData::FormatRoleAttrStr(const std::vector<AttrRecord>& attrs) {
  std::vector<AttrStr> out;
  out.reserve(attrs.size());
  for (const AttrRecord& a : attrs)
    out.push_back({a.type, AttrTypeName(a.type), FormatValueStr(a.type, a.value), a.value});
  return out;
}

std::string RoleData::FormatAttrContent(const std::vector<AttrRecord>& attrs, const AttrColours& colours) {
  return Content(attrs, colours, false);
}

std::string RoleData::FormatAttrContent2(const std::vector<AttrRecord>& attrs, const AttrColours& colours) {
  return Content(attrs, colours, true);
}

// Merges records of the same type by adding their values, in the order in which the types first
// appear: (1, 10), (3, 5), (1, 7) gives (1, 17), (3, 5).
std::vector<AttrRecord> RoleData::ContactRoleAttrs(const std::vector<AttrRecord>& attrs) {
  std::vector<AttrRecord> out;
  std::unordered_map<int, std::size_t> at;
  for (const AttrRecord& a : attrs) {
    // out.size() is the index a new record is about to get; for a known type emplace keeps the
    // earlier index. Indexes stay valid when the vector grows, where pointers would not.
    auto [it, added] = at.emplace(a.type, out.size());
    if (added) out.push_back(a);
    else out[it->second].value += a.value;
  }
  return out;
}

// A countdown of 0 still shows the gift; it hides at -1, which also stands for no data received
// yet.
bool RoleData::IsJobChangeGiftShow() const { return !gift_rows_.empty() && GetJobChangeGiftCd() >= 0; }

void RoleData::SetJobChangeGiftData(std::vector<JobChangeGiftRow> rows, const std::vector<std::pair<int, int>>& bought,
                                    int seconds_left) {
  // GetJobChangeOneGiftData counts places in this sorted list. Rows with equal pos keep the order
  // of the message.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const JobChangeGiftRow& a, const JobChangeGiftRow& b) { return a.pos < b.pos; });
  gift_rows_ = std::move(rows);
  // Counts from the previous message are discarded, so a pack that has no state in this one reads
  // as 0 bought.
  gift_bought_.clear();
  for (const auto& [pos, num] : bought) {
    const bool listed = std::any_of(gift_rows_.begin(), gift_rows_.end(),
                                    [pos = pos](const JobChangeGiftRow& r) { return r.pos == pos; });
    // The check runs against the new rows, which is why they are stored before the counts.
    if (!listed) {
      Log("RoleData: gift state of unlisted pack ", pos, " dropped");
      continue;
    }
    if (num < 0) {
      Log("RoleData: gift pack ", pos, " bought ", num, " times refused");
      continue;
    }
    gift_bought_[pos] = num;
  }
  gift_end_ = Status::NowTime + seconds_left;
}

std::optional<RoleData::JobChangeGiftState> RoleData::GetJobChangeOneGiftData(int p) const {
  // p is a place in the sorted list, from 1, and not the pack's pos: with packs at pos 10 and 20,
  // p = 2 reads pack 20.
  if (p < 1 || p > static_cast<int>(gift_rows_.size())) return std::nullopt;
  auto it = gift_bought_.find(gift_rows_[static_cast<std::size_t>(p - 1)].pos);
  return JobChangeGiftState{it == gift_bought_.end() ? 0 : it->second};
}

int RoleData::GetJobChangeGiftCd() const {
  if (!gift_end_) return -1;
  // Rounds up, so 0.2 left shows as 1, while -0.5 gives 0 and the result turns to -1 a full second
  // after the end.
  const double left = std::ceil(*gift_end_ - Status::NowTime);
  if (left < -1) return -1;
  // Capped before the cast, since converting a double beyond the int range is undefined.
  return static_cast<int>(std::min(left, 2147483647.0));
}

// The text comes from the one table record and does not depend on the argument. Without the record
// it is empty.
std::string RoleData::GetSkillChangeStr(int /*job*/) const {
  const std::optional<VocationExchangeCfg> cfg = GetVocationExchangeCfg();
  if (!cfg) return {};
  const auto names = [](const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) {
      const std::optional<SkillCfg> skill = SkillData::GetSkillCfg(id);
      // An id without a skill record is left out, and the separator is written only between names
      // that were found.
      if (!skill) continue;
      if (!out.empty()) out += "、";
      out += skill->name;
    }
    return out;
  };
  return FormatText(Language::Text("Role", "SkillChangeStr"), names(cfg->new_skill_list), names(cfg->forget_list));
}
