#pragma once
// Item compose, as far as the bag and the worn equipment ask it: the compose-tip table of the
// recipes the bag can pay for, and the compose page's stored selection. No recipes ship yet,
// so every id is one that no recipe consumes.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

// One compose recipe: the item it makes, its place in the compose page and who may use it.
// Ranges are inclusive pairs {lowest, highest}.
struct ComposeRecipe {
  struct JobLevel {
    int job = 0;
    int from = 0;
    std::optional<int> to;  // no upper bound when absent
  };

  int compose_type = 0;
  int compose_index = 0;
  int item_index = 0;
  int award_id = 0;
  int openday = 0;
  int combineday = 0;
  std::pair<int, int> circle;
  std::optional<std::pair<int, int>> level;
  std::optional<std::pair<int, int>> reallevel;  // replaces level when present
  std::optional<JobLevel> joblevel;
};

class ComposeItemCtrl : public BaseController, public Singleton<ComposeItemCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeItemCtrl] Attemp to create a singleton twice !";

  // Re-tests the recipes that consume the id; the flag changes nothing.
  void CheackTips(int item_id, bool flag);
  void CheackAllTips();
  // The job-equipment recipe of the job that consumes the id; nothing while no recipe ships.
  const ComposeRecipe* GetJobEqpComposeCfgByJobAndNeedId(int job, int item_id) const;
  // Whether the main role may use the recipe today.
  static bool CheckCaneUse(const ComposeRecipe& recipe);
  void SetPage1Index(int index) { page1_index = index; }
  void SetPage2Index(int index) { page2_index = index; }

  // compose type -> compose index -> "itemIndex_awardId" -> page
  std::map<int, std::map<int, std::map<std::string, int>>> compose_tip_list;
  int page1_index = 0;
  int page2_index = 0;
};
