/*
 * Works out which compose recipes the role may use and can afford, and drives the reminders of
 * three compose tabs from the result. OnRecvMainRoleInfo reads the configuration into groups by
 * type and index and builds lookups from an input to the recipes that consume it. CheackTips
 * follows those lookups and records affordable recipes in compose_tip_list, which the tip getters
 * and GetRemindSign read. The lookups hold whichever recipe list was in force when they were
 * built, so a level or day change rebuilds them before it re-tests.
 */
#include "game/bag/compose/compose_item_ctrl.h"

#include <set>

#include "core/login_event_type.h"
#include "core/setting_event_type.h"
#include "game/bag/compose/equip_synthesis_cfg.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/equip/equip_data.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_data.h"

namespace {

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Both ends count: a range of 1 to 3 accepts 1 and 3.
bool Within(std::int64_t v, const std::pair<int, int>& range) { return range.first <= v && v <= range.second; }

// Without OtherData both day counts are 0, so a recipe that asks for a later day stays hidden.
bool OnDayCircle(const ComposeRecipe& r) {
  const OtherData* other = OtherData::Instance;
  const int open_day = other ? other->GetOpenServerDays() : 0;
  const int merge_day = other ? other->GetCombindDays() : 0;
  return open_day >= r.openday && merge_day >= r.combineday && Within(RoleAttr(OBJ_ATTR::ACTOR_CIRCLE), r.circle);
}

// Both halves must hold: the role has reached the first number, and the world level leads the role
// by at least the second. With {80, 5}, a level 80 role passes at world level 85 (lead 5) but not
// at 84 (lead 4).
bool WorldListInForce(const ComposeGroup& g) {
  if (!g.world_level_valid) return false;
  const std::int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  const std::int64_t world = OtherData::Instance ? OtherData::Instance->GetWorldLevel() : 0;
  return level >= g.world_level_valid->first && world - level >= g.world_level_valid->second;
}

struct RemindTab {
  std::string_view name;
  int page;
  int tip_type;
};
constexpr RemindTab kRemindTabs[] = {{RemindName::EquipCompose, 1, MAINUI_TIP_TYPE::COMPOSE},
                                     {RemindName::GoldEquipCompose, 2, MAINUI_TIP_TYPE::COMPOSE_GoLdEq},
                                     {RemindName::GuardCompose, 3, MAINUI_TIP_TYPE::COMPOSE_ShouHuEq}};

}  // namespace

ComposeItemCtrl::ComposeItemCtrl() {
  // An object that is not the registered Instance binds nothing, so events are not handled twice.
  if (Instance != this) return;
  if (RemindManager* rm = RemindManager::Instance)
    for (const RemindTab& tab : kRemindTabs)
      rm->RegisterCheckRemind([this](std::string_view name) { return GetRemindSign(name); }, tab.name, true);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(OtherEventType::TIME_DAY, [this] {
    OnRecvMainRoleInfo();
    CheackAllTips();
  });
  Bind(SettingEventType::SYSTEM_SETTING_BACK, [this] { CheackAllTips(); });
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); });
}

void ComposeItemCtrl::RoleDataChangeCallback(int key) {
  // Level decides which list WorldListInForce picks, so the lookups are rebuilt before the tips.
  // The attributes below affect just visibility or cost, and a re-test is enough.
  if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_REAL_LEVEL) {
    OnRecvMainRoleInfo();
    CheackAllTips();
  } else if (key == OBJ_ATTR::ACTOR_CIRCLE || key == OBJ_ATTR::ACTOR_BIND_GOLD ||
             key == OBJ_ATTR::PROP_ACTOR_PRESTIGE) {
    CheackAllTips();
  }
}

void ComposeItemCtrl::OnRecvMainRoleInfo() {
  types_.clear();
  by_need_id_.clear();
  by_need_money_.clear();
  for (auto& job : job_equip_) job.clear();
  std::vector<std::vector<ComposeGroup>> all = EquipSynthesisCfg::ReadAll();
  for (std::size_t t = 0; t < all.size(); ++t) {
    // Types count from 1 while the vector counts from 0; GetGroup undoes the same shift.
    const int type = static_cast<int>(t + 1);
    std::vector<ComposeGroupPtr>& groups = types_.emplace_back();
    for (ComposeGroup& g : all[t]) {
      const bool indexed = type != 5 && type != 8 && type != 11;
      if (indexed) {
        // A snapshot taken at rebuild time; InForceNow evaluates the condition afresh instead.
        g.world_in_force = WorldListInForce(g);
        for (const ComposeRecipePtr& r : g.InForce()) {
          bool has_item = false;
          // A recipe with an item input is listed under its items alone, and one paid purely in
          // money under its money types. One taking item 100 and money type 2 is therefore found
          // through 100, not through 2.
          for (const ComposeInput& in : r->all_consume) has_item = has_item || in.type == 0;
          std::set<int> listed;
          for (const ComposeInput& in : r->all_consume) {
            if (has_item && in.type == 0) by_need_id_[in.id].push_back(r);
            // The set keeps a recipe that names one money type twice from being listed twice under
            // it.
            if (!has_item && listed.insert(in.type).second) by_need_money_[in.type].push_back(r);
          }
        }
      } else if (type == 11 && g.cond.compose_index >= 1 && g.cond.compose_index <= 3) {
        // Here the group's index, 1 to 3, serves as the job number. If two recipes of a job
        // consume the same item, the later one replaces the earlier.
        auto& job = job_equip_[static_cast<std::size_t>(g.cond.compose_index - 1)];
        for (const ComposeRecipePtr& r : g.normal)
          for (const ComposeInput& in : r->consume)
            if (in.type == 0) job[in.id] = r;
      }
      // Groups of every type are stored, indexed or not, so that positions match the indexes
      // GetGroup takes. The move comes last because the code above still reads g.
      groups.push_back(std::make_shared<const ComposeGroup>(std::move(g)));
    }
  }
}

std::vector<std::vector<ComposeGroupPtr>> ComposeItemCtrl::GetConfig(int page) const {
  std::vector<std::vector<ComposeGroupPtr>> out;
  for (const auto& groups : types_) {
    // A type with no matching group still gets an empty list, so the outer position remains type
    // minus 1. Inner positions shift when a group is filtered out.
    auto& list = out.emplace_back();
    for (const ComposeGroupPtr& g : groups) {
      if (g->cond.page != page) continue;
      const bool special = !g->id.empty() && g->id.front() == 2002;
      // Groups starting with this id skip the level, product and job tests and need just the days
      // and circle.
      if (special ? OnDayCircle(g->cond) : CheckCaneUse(g->cond)) list.push_back(g);
    }
  }
  return out;
}

// Null when nothing consumes the item. The pointer leads into by_need_id_, so don't keep it across
// OnRecvMainRoleInfo, which clears that map.
const std::vector<ComposeRecipePtr>* ComposeItemCtrl::GetConfigByNeedId(int item_id) const {
  auto it = by_need_id_.find(item_id);
  return it == by_need_id_.end() ? nullptr : &it->second;
}

ComposeRecipePtr ComposeItemCtrl::GetJobEqpComposeCfgByJobAndNeedId(int job, int item_id) const {
  if (job < 1 || job > 3) return nullptr;
  const auto& map = job_equip_[static_cast<std::size_t>(job - 1)];
  auto it = map.find(item_id);
  return it == map.end() ? nullptr : it->second;
}

ComposeGroupPtr ComposeItemCtrl::GetGroup(int compose_type, int compose_index) const {
  if (compose_type < 1 || compose_type > static_cast<int>(types_.size())) return nullptr;
  const auto& groups = types_[static_cast<std::size_t>(compose_type - 1)];
  if (compose_index < 1 || compose_index > static_cast<int>(groups.size())) return nullptr;
  return groups[static_cast<std::size_t>(compose_index - 1)];
}

std::vector<ComposeRecipePtr> ComposeItemCtrl::GetOneTypeShowData(int compose_type, int compose_index) const {
  ComposeGroupPtr g = GetGroup(compose_type, compose_index);
  if (!g) {
    Log("ComposeItemCtrl: no recipe group ", compose_type, "/", compose_index);
    return {};
  }
  return g->normal;
}

// Returns a reference into the group, so the caller must keep the group alive while using it. An
// empty world list falls back to the normal one.
const std::vector<ComposeRecipePtr>& ComposeItemCtrl::InForceNow(const ComposeGroup& group) {
  return WorldListInForce(group) && !group.world.empty() ? group.world : group.normal;
}

bool ComposeItemCtrl::CheckCircle(const ComposeRecipe& recipe) {
  if (recipe.award_id == 0) return true;
  const auto [need_level, need_circle] = ItemData::GetItemLevel(recipe.award_id);
  // Circle and level are separate demands: for a product needing circle 2 and level 80, a role of
  // circle 3 and level 70 still fails.
  if (need_circle > RoleAttr(OBJ_ATTR::ACTOR_CIRCLE)) return false;
  return need_level <= RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
}

bool ComposeItemCtrl::CheckCaneUse(const ComposeRecipe& recipe) {
  if (!OnDayCircle(recipe)) return false;
  const std::int64_t lv_checked = RoleAttr(recipe.reallevel ? OBJ_ATTR::ACTOR_REAL_LEVEL : OBJ_ATTR::CREATURE_LEVEL);
  // A reallevel range switches both the attribute read and the limits, and takes precedence over
  // level.
  if (!Within(lv_checked, recipe.reallevel.value_or(recipe.level.value_or(std::pair{0, 0})))) return false;
  if (!CheckCircle(recipe)) return false;
  if (!recipe.joblevel) return true;
  const ComposeRecipe::JobLevel& jl = *recipe.joblevel;
  const std::int64_t job_level = RoleAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL);
  const bool my_job = RoleData::Instance && RoleData::Instance->IsMyJob(jl.job);
  // A missing upper limit leaves the job level open-ended.
  return my_job && jl.from <= job_level && (!jl.to || job_level <= *jl.to);
}

bool ComposeItemCtrl::UseRoleEq() {
  return SettingData::Instance &&
         SettingData::Instance->GetGameDicRemindSetting(MY_DIC_REMIND_TYPE::Compose_User_RoleEq_State).value_or(false);
}

std::int64_t ComposeItemCtrl::HaveOf(const ComposeInput& input, bool use_role_eq) {
  if (input.type == 0) {
    if (!ItemData::Instance) return 0;
    // The worn-equipment setting affects item inputs alone; money is counted the same either way.
    return use_role_eq ? ItemData::Instance->GetItemNumInBagAndRoleEqOneById(input.id)
                       : ItemData::Instance->GetItemNumInBagById(input.id);
  }
  return RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(input.type) : 0;
}

// When a list is passed, item_id is not used; the money pass relies on this and sends 0.
void ComposeItemCtrl::CheackTips(int item_id, bool, const std::vector<ComposeRecipePtr>* recipes) {
  if (!recipes) recipes = GetConfigByNeedId(item_id);
  if (recipes && !recipes->empty()) {
    const bool use_role_eq = UseRoleEq();
    for (const ComposeRecipePtr& r : *recipes) {
      if (!Visible(*r)) continue;
      bool affordable = true;
      for (const ComposeInput& in : r->all_consume) {
        if (HaveOf(in, use_role_eq) < in.count) {
          affordable = false;
          break;
        }
      }
      if (affordable) {
        // A recipe reached again through another input keeps its one entry, since try_emplace
        // leaves an existing key alone.
        compose_tip_list[r->compose_type][r->compose_index].try_emplace(r->TipKey(), r->page);
        continue;
      }
      auto type_it = compose_tip_list.find(r->compose_type);
      if (type_it == compose_tip_list.end()) continue;
      auto index_it = type_it->second.find(r->compose_index);
      if (index_it == type_it->second.end()) continue;
      index_it->second.erase(r->TipKey());
      // Drops the emptied index but may leave an empty type row, which the getters treat as no
      // tip.
      if (index_it->second.empty()) type_it->second.erase(index_it);
    }
  }
  RemindSoon();
}

bool ComposeItemCtrl::Visible(const ComposeRecipe& recipe) {
  if (!pass_visible_) return CheckCaneUse(recipe);
  // Keyed by address, which holds for one pass because the lookups keep the recipes alive and are
  // not rebuilt meanwhile.
  auto [it, fresh] = pass_visible_->try_emplace(&recipe, false);
  if (fresh) it->second = CheckCaneUse(recipe);
  return it->second;
}

void ComposeItemCtrl::CheackAllTips() {
  compose_tip_list.clear();
  // Nothing changes during the pass: an id held in several cells, and a recipe reached through
  // several inputs, give the same answers each time, so each is tested once.
  pass_visible_.emplace();
  std::set<int> ids;
  if (ItemData::Instance)
    for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList())
      if (item) ids.insert(item->item_id);
  // A recipe may take a worn copy alone, so worn ids are tested too.
  if (EquipData::Instance)
    for (const auto& [slot, item] : EquipData::Instance->GetEquipList())
      if (item) ids.insert(item->item_id);
  for (int id : ids) CheackTips(id, true);
  for (const auto& [money, list] : by_need_money_) CheackTips(0, true, &list);
  // Ends the cache, so later single tests see the role's current attributes.
  pass_visible_.reset();
  // With no ids and no money recipes CheackTips never runs, yet the cleared table must still reach
  // the dots.
  RemindSoon();
}

// The three tabs' dots follow the table; many re-tests in one frame run each check once.
void ComposeItemCtrl::RemindSoon() {
  if (remind_timer_.Active()) return;
  // The checks read the tip table when the timer fires, so they see the state after the whole
  // pass, not a half-filled one.
  remind_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [] {
        if (RemindManager* rm = RemindManager::Instance)
          for (const RemindTab& tab : kRemindTabs) rm->DoRemind(tab.name);
      },
      0));
}

ComposeItemCtrl::TypeTip ComposeItemCtrl::GetComposeItemTypeTips1(int compose_type) const {
  TypeTip out;
  auto it = compose_tip_list.find(compose_type);
  if (it == compose_tip_list.end()) return out;
  for (const auto& [index, keys] : it->second)
    if (!keys.empty()) out = TypeTip{1, compose_type, index, keys.begin()->second};
  return out;
}

int ComposeItemCtrl::GetComposeItemTypeTips2(int compose_type, int compose_index) const {
  auto it = compose_tip_list.find(compose_type);
  if (it == compose_tip_list.end()) return 0;
  auto index_it = it->second.find(compose_index);
  return index_it != it->second.end() && !index_it->second.empty() ? 1 : 0;
}

// Besides answering, a 0 for a known tab also calls InvateTip with 0; an unknown name returns
// before that.
int ComposeItemCtrl::GetRemindSign(std::string_view name) const {
  const RemindTab* tab = nullptr;
  for (const RemindTab& t : kRemindTabs)
    if (t.name == name) tab = &t;
  if (!tab) return 0;
  for (const auto& [type, indexes] : compose_tip_list) {
    const TypeTip tip = GetComposeItemTypeTips1(type);
    if (tip.found && tip.page == tab->page) return 1;
  }
  // Only the tip goes: the pages clear the jump indexes after reading them.
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->InvateTip(tab->tip_type, 0);
  return 0;
}
