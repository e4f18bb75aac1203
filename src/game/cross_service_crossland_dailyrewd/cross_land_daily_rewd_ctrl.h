#pragma once
// The cross-land daily bounty's controller: its tasks, standing, rankings and boss hit points,
// the red dot, when the in-scene entry and boss panes show, and the scenes of the player's own
// camp (where the bounty never walks him to attack).
#include <memory>
#include <set>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_data.h"
#include "runtime/singleton_slot.h"

class SCCrossDailyRewdViewInfo;
class SCCrossDailyRewdTaskState;
class SCCrossDailyRewdMyInfo;
class SCCrossDailyRewdRankInfo;
class SCCrossDailyRewdBossInfo;
class CrossLandDailyRewdView;
class CrossLandDailyRewdInfoView;
class CrossLandDailyRewdInfoEntryView;
class CrossLandDailyRewdBossInfoView;
class CrossLandDailyRewdRankView;

class CrossLandDailyRewdCtrl : public BaseController,
                               public Singleton<CrossLandDailyRewdCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossLandDailyRewdCtrl]:Attempt to create singleton twice!";
  // The bounty in the cross activity state list.
  static constexpr int kActivityId = 8;

  CrossLandDailyRewdCtrl();
  ~CrossLandDailyRewdCtrl() override;

  void OnRecvMainRoleInfo();
  void ReqGetCrossDailyRewdViewInfo();
  // (task position, 1 claim the completed task's reward).
  void ReqDoCrossDailyRewdTask(int idx = 1, int optype = 1);
  // 1 personal, 2 camp.
  void GetCrossDailyRewdRank(int type);
  // (0, 1) the standing; (1, 1) claim the personal gift, (1, 2) the camp gift.
  void GetCrossDailyRewdReward(int type, int reward_type);

  void OnCrossDailyRewdViewInfo(const SCCrossDailyRewdViewInfo& msg);
  void OnCrossDailyRewdTaskState(const SCCrossDailyRewdTaskState& msg);
  void OnCrossLandDailyRewdRankInfo(const SCCrossDailyRewdRankInfo& msg);
  void OnCrossLandDailyRewdMyInfo(const SCCrossDailyRewdMyInfo& msg);
  void OnCrossDailyRewdBossInfo(const SCCrossDailyRewdBossInfo& msg);

  // The pane scene sets from `uiSceneIdList` and `hpSceneIdList` of CrossDailyTaskCfg.
  void ReadSceneLists();
  // Opens or closes the entry and boss panes for the activity state, the scene and the tasks.
  void OnCheckMainuiShowState();
  // The scenes of every monster list of the player's camp (0 counts as 1).
  void SetSelfCampSceneIdMap();
  bool IsSelfCampSceneMap(int scene_id) const { return self_camp_scenes_.count(scene_id) > 0; }
  const std::set<int>& GetInfoEntryShowMapId() const { return InfoEntryShowMapId; }
  const std::set<int>& GetBossHpShowMapId() const { return BossHpShowMapId; }

  // CrossLandDailyRewd: 1 while either gift can be claimed.
  int GetRemindNum(std::string_view name) const;

  CrossLandDailyRewdData* GetData() const { return data_.get(); }

 private:
  std::set<int> self_camp_scenes_;
  std::set<int> InfoEntryShowMapId;
  std::set<int> BossHpShowMapId;
  std::unique_ptr<CrossLandDailyRewdData> data_;
  ViewPtr<CrossLandDailyRewdView> view_;
  ViewPtr<CrossLandDailyRewdInfoView> info_view_;
  ViewPtr<CrossLandDailyRewdInfoEntryView> entry_view_;
  ViewPtr<CrossLandDailyRewdBossInfoView> boss_view_;
  ViewPtr<CrossLandDailyRewdRankView> rank_view_;
};
