// Item scores, award records turned into items, use conditions, experience balls and small
// conversions of ItemData.
#include <cmath>
#include <limits>
#include <string>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/bag/base_equip_tip.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"

namespace {

// Reads 0 while there is no RoleData, so any positive level or circle requirement then counts as
// unmet.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

int MainJob() { return static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF)); }

double Valued(int job, const std::vector<AttrRecord>& attrs) {
  return EquipData::Instance ? EquipData::Instance->GetFightNumByAttrs(job, attrs) : 0;
}

// Sums each line's value times its worth for the job; the sum is 0 without EquipData.
double Valued(int job, const std::vector<XilianProp>& lines) {
  double sum = 0;
  if (!EquipData::Instance) return sum;
  for (const XilianProp& p : lines) sum += p.value * EquipData::Instance->GetValuationByJobAndType(job, p.type);
  return sum;
}

int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// Limits that are compared with "at most" start at 0, which asks nothing of the role. Those that
// must match exactly, and the open day, are optional so that "not set" differs from a real value
// of 0.
struct ItemConds {
  int level = 0;
  int circle = 0;
  std::optional<int> sex;
  std::optional<int> job;
  int job_level = 0;
  std::optional<int> open_day;
};

// If a condition kind occurs more than once in the config, the last record counts.
ItemConds CondsOf(const ItemConfig& cfg) {
  ItemConds c;
  for (const UseCondRecord& r : cfg.conds) {
    switch (r.cond) {
      case UseCondition::ucLevel:
        c.level = r.value;
        break;
      case UseCondition::ucMinCircle:
        c.circle = r.value;
        break;
      case UseCondition::ucGender:
        c.sex = r.value;
        break;
      case UseCondition::ucJob:
        c.job = r.value;
        break;
      case UseCondition::ucJobLv:
        c.job_level = r.value;
        break;
      case UseCondition::ucOpenDay:
        c.open_day = r.value;
        break;
      default:
        break;
    }
  }
  return c;
}

// Needs an array whose first two elements are integers; further elements are ignored. Anything
// else is treated as if the condition were absent.
std::optional<std::pair<std::int64_t, std::int64_t>> Pair(const nlohmann::json& c, std::string_view key) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number_integer() ||
      !(*it)[1].is_number_integer())
    return std::nullopt;
  return std::pair{(*it)[0].get<std::int64_t>(), (*it)[1].get<std::int64_t>()};
}

std::string OpenText(int entry) { return Language::Get("Common", "OpenCondition", entry).value_or(""); }

}  // namespace

// Adds up the worth of the configured attributes, the two kinds of rolled attributes on this item,
// and its star attributes. The job defaults to the role's own. An item without config scores 0.
std::int64_t ItemData::GetItemScore(const ItemDataWrapper& item, std::optional<int> job_arg) {
  ItemConfigPtr cfg = GetItemConfig(item.item_id);
  if (!cfg) return 0;
  const int job = job_arg.value_or(MainJob());
  double sum = Valued(job, cfg->staitcAttrs);
  sum += Valued(job, EquipData::GetAllJiPingAtt(item));
  sum += Valued(job, EquipData::GetAllElementAtt(item));
  // Star attributes depend on the item's type, so they are skipped when stdItem is not set.
  if (item.strengthen_level > 0 && item.stdItem) {
    const int type = item.stdItem->type;
    // Types 92 to 99 use their own star table, indexed from 1: type 95 asks for entry 4.
    const bool super_soul = type >= 92 && type <= 99;
    std::optional<std::vector<AttrRecord>> stars =
        super_soul ? BaseEquipTip::GetSuperSoulEquipStarAttrsConfig(type - 91, item.strengthen_level)
                   : BaseEquipTip::GetEquipStarAttrsConfig(type, item.strengthen_level);
    if (stars) sum += Valued(job, *stars);
  }
  // Rounding down happens once, on the total. Rounding each part would lose more: 1.5 plus 1.5
  // gives 3 here, not 2.
  return static_cast<std::int64_t>(std::floor(sum));
}

std::int64_t ItemData::GetAttrCfgScore(const std::vector<AttrRecord>& attrs, std::optional<int> job) const {
  return static_cast<std::int64_t>(std::floor(Valued(job.value_or(MainJob()), attrs)));
}

// Only these four currencies map to a role attribute; other award types give nullopt.
std::optional<int> ItemData::CoinOrDiamondAttr(int award_type) {
  switch (award_type) {
    case tagAwardType::qatBindMoney:
      return OBJ_ATTR::ACTOR_BIND_COIN;
    case tagAwardType::qatMoney:
      return OBJ_ATTR::ACTOR_COIN;
    case tagAwardType::qatBindYb:
      return OBJ_ATTR::ACTOR_BIND_GOLD;
    case tagAwardType::qatYuanbao:
      return OBJ_ATTR::ACTOR_GOLD;
    default:
      return std::nullopt;
  }
}

// Equipment has no virtual item to stand in for it, so it is ruled out before the lookup.
std::optional<int> ItemData::GetVirtualItemId(int award_type) {
  if (award_type == tagAwardType::qatEquipment) return std::nullopt;
  return RoleData::GetVirtualItemIdByAwarType(award_type);
}

ItemDataWrapper ItemData::AwardToItem(const AwardRecord& award) {
  ItemDataWrapper item;
  std::optional<int> id = award.id;
  // A positive award type overrides the record's own id, even when that type has no virtual item;
  // the id then falls back to 10001 below.
  if (award.type > 0) id = GetVirtualItemId(award.type);
  item.item_id = id.value_or(10001);
  // Fields missing from the record default to one piece, bind value 1 and no strengthening.
  item.num = award.count.value_or(1);
  item.is_bind = award.bind.value_or(1);
  item.strengthen_level = award.strong.value_or(0);
  item.stdItem = Config(item.item_id);
  return item;
}

// Type 0 names an item directly, other types go through their virtual item. If no config is found
// the price still comes back, with its count and an empty name.
std::optional<ItemPrice> ItemData::ConsumePrice(const nlohmann::json& record) {
  const std::optional<ServerConsume> c = ReadConsume(record);
  if (!c) return std::nullopt;
  const int id = c->type == 0 ? c->id : GetVirtualItemId(c->type).value_or(0);
  const ItemConfigPtr cfg = Config(id);
  return ItemPrice{c->count, cfg ? cfg->name : std::string()};
}

// Keeps the order of the list and drops awards meant for another job or sex.
std::vector<ItemDataWrapper> ItemData::AwardsToItems(const std::vector<AwardRecord>& list) {
  std::vector<ItemDataWrapper> out;
  for (const AwardRecord& award : list)
    if (IsItemProfSexMatch(award)) out.push_back(AwardToItem(award));
  return out;
}

// An award with neither field suits everyone. With both set, a job of 0 or less and a sex of -1
// act as wildcards; with only one set, that value is compared as it stands.
bool ItemData::IsItemProfSexMatch(const AwardRecord& award) {
  bool prof_fits = true;
  if (award.job) {
    // While the role's job is not above ROLE_PROF_1, only awards for ROLE_PROF_1 fit; beyond that
    // IsMyJob decides.
    const int my_job = RoleData::Instance ? RoleData::Instance->GetJob() : 0;
    prof_fits =
        my_job > GameEnum::ROLE_PROF_1 ? RoleData::Instance->IsMyJob(*award.job) : *award.job == GameEnum::ROLE_PROF_1;
  }
  const int sex = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_SEX));
  if (!award.job && !award.sex) return true;
  if (award.job && award.sex) return (*award.job <= 0 || prof_fits) && (*award.sex == -1 || *award.sex == sex);
  if (award.job) return prof_fits;
  return *award.sex == sex;
}

// For this award type the id selects the experience library, 1 if absent, and the count is a rate
// rather than a number of pieces.
std::optional<std::int64_t> ItemData::CalcuSpecialExpVal(const AwardRecord& award) {
  if (award.type != tagAwardType::qatAddExp) return std::nullopt;
  return GetExpInExpLib(static_cast<int>(RoleAttr(OBJ_ATTR::CREATURE_LEVEL)), award.id.value_or(1),
                        award.count.value_or(0), award.quality.value_or(0));
}

// The count is in ten-thousandths of the library's value for the level, and quality adds whole
// multiples. A base of 5000, count 20000 and quality 1 give 5000 * 2 * 2 = 20000. If library or
// level is not found the base stays 1.
std::int64_t ItemData::GetExpInExpLib(int level, int library, std::int64_t count, int quality) {
  double base = 1;
  if (TablePtr doc = NamedTables::Get("AllTaskExp"); doc && doc->is_object()) {
    auto lib = doc->find(std::to_string(library));
    if (lib != doc->end() && lib->is_object()) {
      auto at = lib->find(std::to_string(level));
      if (at != lib->end() && at->is_number()) base = at->get<double>();
    }
  }
  return static_cast<std::int64_t>(std::floor(base * static_cast<double>(count) / 10000.0 * (1 + quality)));
}

std::optional<std::string> ItemData::GetAwardTypeIcon(int award_type) {
  switch (award_type) {
    case tagAwardType::qatExp:
    case tagAwardType::qatAddExp:
      return ResPath::GetCommon("exp");
    case tagAwardType::qatBindMoney:
      return ResPath::GetCommon("icon_money");
    case tagAwardType::qatBindYb:
      return ResPath::GetCommon("bind_gold");
    case tagAwardType::qatYuanbao:
      return ResPath::GetCommon("gold");
    case tagAwardType::qatLueiGongExp:
      return ResPath::GetCommon("inner_power_exp");
    case tagAwardType::qatBossCoin1:
    case tagAwardType::qatBossCoin2:
    case tagAwardType::qatBossCoin3:
    case tagAwardType::qatBossCoin4:
      // The picture number is the distance from qatBossCoin1 plus one, so these constants must
      // stay consecutive for the four types to get 1 to 4.
      return ResPath::GetMoHunMiBaoPath(std::to_string(award_type - tagAwardType::qatBossCoin1 + 1));
    default:
      return std::nullopt;
  }
}

// Returns nullopt for an item without config, so callers must tell "unknown" apart from false,
// which means usable.
std::optional<bool> ItemData::CannotUseByItem(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = Config(item.item_id);
  if (!cfg) return std::nullopt;
  const ItemConds c = CondsOf(*cfg);
  bool usable = c.level <= RoleAttr(OBJ_ATTR::CREATURE_LEVEL) && c.circle <= RoleAttr(OBJ_ATTR::ACTOR_CIRCLE) &&
                (!c.open_day || *c.open_day <= OpenServerDay());
  // Job, job level and sex are checked for equipment only; other items carrying such conditions
  // are not held back by them.
  if (usable && GetIsEquip(item.item_id)) {
    usable = (!c.job || *c.job == RoleAttr(OBJ_ATTR::ACTOR_PROF)) &&
             c.job_level <= RoleAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL) &&
             (!c.sex || *c.sex == RoleAttr(OBJ_ATTR::ACTOR_SEX));
  }
  return !usable;
}

// Level first, then circle. {0, 0} can mean an unknown item as well as one without these
// conditions.
std::pair<int, int> ItemData::GetItemLevel(int item_id) {
  ItemConfigPtr cfg = Config(item_id);
  if (!cfg) return {0, 0};
  const ItemConds c = CondsOf(*cfg);
  return {c.level, c.circle};
}

// Counts grid entries, not the number stacked in each.
int ItemData::GetFullExpBallNum() const {
  int n = 0;
  for (const auto& [cell, item] : grid_data_list)
    if (item->stdItem && item->stdItem->type == ItemType::itHpPot && GetExpBallIsFull(*item)) ++n;
  return n;
}

ItemPtr ItemData::GetNextFullExpBall() const {
  ItemPtr best;
  for (const auto& [cell, item] : grid_data_list) {
    if (!item->stdItem || item->stdItem->type != ItemType::itHpPot || !GetExpBallIsFull(*item)) continue;
    // Picks the highest item id; because of >=, the entry visited last wins among equal ids.
    if (!best || item->item_id >= best->item_id) best = item;
  }
  return best;
}

namespace {
// The result can be 0 or less, after logging an error, so callers must test it before dividing.
std::int64_t DiamondsPerYuan() {
  TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
  const std::int64_t per_yuan = rate ? NumberAs<std::int64_t>(*rate, "GameMoneyExchangeRate").value_or(0) : 0;
  if (per_yuan <= 0) ErrorLog("[ItemData] DiamondToRmbYuan: no diamond exchange rate");
  return per_yuan;
}
}  // namespace

// Rounds down: at 100 diamonds per yuan, 250 diamonds give 2. Without a usable rate the result is
// 0.
std::int64_t ItemData::DiamondToRmbYuan(std::int64_t diamonds) {
  const std::int64_t per_yuan = DiamondsPerYuan();
  return per_yuan > 0 ? diamonds / per_yuan : 0;
}

// Rounds a started yuan up: at 100 per yuan, 250 diamonds give 3 and 200 give 2. Working with the
// remainder keeps this in integers and avoids adding to the diamond count, which could overflow.
std::int64_t ItemData::DiamondToRmbYuanCeil(std::int64_t diamonds) {
  const std::int64_t per_yuan = DiamondsPerYuan();
  if (per_yuan <= 0) return 0;
  const std::int64_t whole = diamonds / per_yuan;
  return diamonds % per_yuan > 0 ? whole + 1 : whole;
}

// Tests the conditions present in the config one after another, in the fixed order below and not
// in the order of the JSON. Null or a non-object returns the default result.
OpenConfigResult ItemData::GetOpenConfig(const nlohmann::json* conditions) {
  OpenConfigResult out;
  if (!conditions || !conditions->is_object()) return out;
  const nlohmann::json& c = *conditions;
  const std::int64_t circle = RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const std::int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  const std::int64_t recharged = RoleData::Instance ? RoleData::Instance->charge_gold_today : 0;
  const std::int64_t spent = RoleData::Instance ? RoleData::Instance->consume_gold_today : 0;
  // One condition that holds is enough to set met, and later failures do not clear it. Text and
  // colour are overwritten each time, so they describe the last condition tested; reordering the
  // blocks changes what is shown.
  auto test = [&out](bool holds, std::string text) {
    out.colour = holds ? "00ff00" : "ff0000";
    if (holds) out.met = true;
    out.text = std::move(text);
  };
  // Circle and level must both be reached: for [2, 80], a role of circle 3 and level 10 fails.
  if (auto p = Pair(c, "circleLevel"))
    test(circle >= p->first && level >= p->second, FormatText(OpenText(1), p->first, p->second));
  // Both ends of a range are included, here and for levels.
  if (auto p = Pair(c, "circleRange"))
    test(p->first <= circle && circle <= p->second, FormatText(OpenText(2), p->first, p->second));
  if (auto p = Pair(c, "levelRange"))
    test(p->first <= level && level <= p->second, FormatText(OpenText(2), p->first, p->second));
  if (auto v = FieldInt(c, "dailyRecharge")) test(*v <= recharged, FormatText(OpenText(3), *v));
  if (auto p = Pair(c, "dailyRechargeOrBuffId")) {
    const MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
    // The id is read as 64 bits, so it is checked against the int range before the cast; an id
    // outside it counts as no buff.
    const bool buffed = role && p->second <= std::numeric_limits<int>::max() &&
                        p->second >= std::numeric_limits<int>::min() &&
                        role->HasFilterBuff(static_cast<int>(p->second));
    // Either enough recharge today or the buff will do, but the text is given only the recharge
    // amount.
    test(p->first <= recharged || buffed, FormatText(OpenText(9), p->first));
  }
  if (auto list = c.find("consumes"); list != c.end() && list->is_array() && !list->empty()) {
    // Only the first entry of the list is tested and shown.
    const nlohmann::json& first = (*list)[0];
    const int type = FieldInt<int>(first, "type").value_or(0);
    const int id = FieldInt<int>(first, "id").value_or(0);
    const std::int64_t count = FieldInt(first, "count").value_or(0);
    std::int64_t have = 0;
    std::string name;
    // A positive type is a currency held by the role; otherwise the id is an item counted in the
    // bag. If the needed instance is missing, the amount held stays 0.
    if (type > 0) {
      have = RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(type) : 0;
      name = RoleData::GetMoneyNameByRewardType(type);
    } else if (Instance) {
      have = Instance->GetItemNumInBagById(id);
      name = Instance->GetItemName(id);
    }
    test(have >= count, FormatText(OpenText(4), name + "*" + std::to_string(count)));
  }
  if (auto v = FieldInt(c, "dailyConsume")) test(*v <= spent, FormatText(OpenText(8), *v));
  return out;
}
