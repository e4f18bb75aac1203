#pragma once
// Item compose, as far as the bag and the worn equipment ask it: the compose-tip table of the
// recipes the bag can pay for, and the compose page's stored selection. No recipes ship yet,
// so every id is one that no recipe consumes.
#include <map>
#include <string>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

// One compose recipe: the item it makes and its place in the compose page.
struct ComposeRecipe {
  int compose_type = 0;
  int compose_index = 0;
  int item_index = 0;
  int award_id = 0;
};

class ComposeItemCtrl : public BaseController, public Singleton<ComposeItemCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeItemCtrl] Attemp to create a singleton twice !";

  // Re-tests the recipes that consume the id; the flag changes nothing.
  void CheackTips(int item_id, bool flag);
  void CheackAllTips();
  // The job-equipment recipe of the job that consumes the id; nothing while no recipe ships.
  const ComposeRecipe* GetJobEqpComposeCfgByJobAndNeedId(int job, int item_id) const;
  void SetPage1Index(int index) { page1_index = index; }
  void SetPage2Index(int index) { page2_index = index; }

  // compose type -> compose index -> "itemIndex_awardId" -> page
  std::map<int, std::map<int, std::map<std::string, int>>> compose_tip_list;
  int page1_index = 0;
  int page2_index = 0;
};
