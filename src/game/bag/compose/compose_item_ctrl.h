#pragma once
// The bag's compose tabs behind the scenes: the index of the equipment synthesis table (our
// own records, the table stays as read), who may see a recipe, the table of recipes the role
// can pay for now with the three tabs' red dots, and the page indexes jump links leave.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/common/base_controller.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

// One input of a recipe: type 0 an item counted in the bag, any other type a money kind.
struct ComposeInput {
  int type = 0;
  int id = 0;
  std::int64_t count = 0;
  bool operator==(const ComposeInput&) const = default;
};

// One compose recipe (or, for the visibility rule, a recipe group): the item it makes, its
// address in the table, and who may use it. Ranges are inclusive pairs {lowest, highest}.
struct ComposeRecipe {
  struct JobLevel {
    int job = 0;
    int from = 0;
    std::optional<int> to;  // no upper bound when absent
  };

  int compose_type = 0;
  int compose_index = 0;
  int item_index = 0;
  int award_id = 0;  // 0: no product (a group row)
  int award_type = 0;
  int award_count = 1;
  int award_bind = 0;
  int openday = 0;
  int combineday = 0;
  std::pair<int, int> circle;
  std::optional<std::pair<int, int>> level;
  std::optional<std::pair<int, int>> reallevel;  // replaces level when present
  std::optional<JobLevel> joblevel;
  int page = 1;  // the bag tab: 1 compose, 2 gold equipment, 3 guard
  std::vector<ComposeInput> consume;
  std::vector<ComposeInput> main_consume;
  // consume reversed, then mainConsume reversed; empty for recipes outside the bag's tabs.
  std::vector<ComposeInput> all_consume;
  int rate = 10000;
  std::optional<int> showrate;
  bool needgetway = false;
  std::optional<int> wndId;  // an open link: the row points to another window instead

  // "itemIndex_awardId", the recipe's key in the affordability table.
  std::string TipKey() const { return std::to_string(item_index) + "_" + std::to_string(award_id); }
};
using ComposeRecipePtr = std::shared_ptr<const ComposeRecipe>;

// One recipe group of a compose type: its menu entry and its two recipe lists.
struct ComposeGroup {
  ComposeRecipe cond;  // the group's own visibility fields and address
  std::string name;
  std::vector<int> id;
  std::optional<std::pair<int, int>> world_level_valid;  // {role level, world-level lead}
  std::vector<ComposeRecipePtr> normal;                  // synthesis[1]
  std::vector<ComposeRecipePtr> world;                   // synthesis[2]
  bool world_in_force = false;
  const std::vector<ComposeRecipePtr>& InForce() const { return world_in_force && !world.empty() ? world : normal; }
};
using ComposeGroupPtr = std::shared_ptr<const ComposeGroup>;

class ComposeItemCtrl : public BaseController, public Singleton<ComposeItemCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeItemCtrl] Attemp to create a singleton twice !";
  static constexpr int kMaxComposeNum = 30;

  ComposeItemCtrl();

  // Rebuilds the recipe index from the table.
  void OnRecvMainRoleInfo();
  // The visible groups of a bag tab, one list per compose type in type order.
  std::vector<std::vector<ComposeGroupPtr>> GetConfig(int page) const;
  const std::vector<ComposeRecipePtr>* GetConfigByNeedId(int item_id) const;
  // The job-equipment recipe of the job that consumes the id; nothing for a job outside 1-3.
  ComposeRecipePtr GetJobEqpComposeCfgByJobAndNeedId(int job, int item_id) const;
  // synthesis[1] of that group, with the recipes' addresses; empty without one.
  std::vector<ComposeRecipePtr> GetOneTypeShowData(int compose_type, int compose_index) const;
  // The group of the index; nothing before the first rebuild or without the group.
  ComposeGroupPtr GetGroup(int compose_type, int compose_index) const;
  // The recipe list in force for a group at the role's level and the world level now.
  static const std::vector<ComposeRecipePtr>& InForceNow(const ComposeGroup& group);

  // Whether the main role may use the recipe (or see the group) today.
  static bool CheckCaneUse(const ComposeRecipe& recipe);
  static bool CheckCircle(const ComposeRecipe& recipe);
  // The role's amount of an input: bag units (with the worn setting, plus one when a copy is
  // worn) or money.
  static std::int64_t HaveOf(const ComposeInput& input, bool use_role_eq);
  static bool UseRoleEq();

  // Re-tests the recipes that consume the id (or the given list); the flag changes nothing.
  void CheackTips(int item_id, bool flag, const std::vector<ComposeRecipePtr>* recipes = nullptr);
  void CheackAllTips();

  struct TypeTip {
    int found = 0;
    int type = 0;
    int index = 0;
    int page = 0;
    bool operator==(const TypeTip&) const = default;
  };
  TypeTip GetComposeItemTypeTips1(int compose_type) const;
  int GetComposeItemTypeTips2(int compose_type, int compose_index) const;
  // The red dot of EquipCompose, GoldEquipCompose or GuardCompose; at 0 the tab's HUD tip goes.
  int GetRemindSign(std::string_view name) const;

  void SetPage1Index(int index) { page1_index = index; }
  int GetPage1Index() const { return page1_index; }
  void SetPage2Index(int index) { page2_index = index; }
  int GetPage2Index() const { return page2_index; }
  void SetShowComposeAlert(bool ticked) { compose_alert_ = !ticked; }
  bool GetShowComposeAlert() const { return compose_alert_; }

  // compose type -> compose index -> "itemIndex_awardId" -> page
  std::map<int, std::map<int, std::map<std::string, int>>> compose_tip_list;
  int page1_index = 0;
  int page2_index = 0;

 private:
  void RemindSoon();
  bool Visible(const ComposeRecipe& recipe);
  void RoleDataChangeCallback(int key);

  std::vector<std::vector<ComposeGroupPtr>> types_;  // type t at t - 1
  std::map<int, std::vector<ComposeRecipePtr>> by_need_id_;
  std::map<int, std::vector<ComposeRecipePtr>> by_need_money_;
  std::array<std::map<int, ComposeRecipePtr>, 3> job_equip_;
  bool compose_alert_ = true;
  std::optional<std::unordered_map<const ComposeRecipe*, bool>> pass_visible_;  // during CheackAllTips
  TimerHandle remind_timer_;
  ScopedNotify attr_token_;
};
