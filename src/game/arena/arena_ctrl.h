#pragma once
// The single-player arena: its three server messages and five requests, the windows it owns
// (the honour window with the arena pages, the match, the replay, the result and the step-award
// tip) and the can-fight red dot.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class SCArenaBaseInfoIss;
class SCArenaMatchInfoIss;
class SCArenaRankInfoIss;
class ArenaData;
class HonorView;
class ArenaFightSceneView;
class ArenaFindMatchView;
class ArenaWinResult;
class ArenaStepRewardTips;

class ArenaCtrl : public BaseController, public Singleton<ArenaCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ArenaCtrl] Attemp to create a singleton twice !";
  ArenaCtrl();
  ~ArenaCtrl() override;

  // Senders on the class: the cross-server league's result claims through the last one.
  static void ArenaBaseInfoReq();
  static void ArenaMatchReq();
  static void ArenaBuyTimeReq();
  static void ArenaRankReq();
  static void ArenaFetchFightAwardsReq();

  void OnRecvMainRoleInfo();
  int GetRemindNum(std::string_view name) const;
  void OpenShowRewardView(int step, double x, double y);

  HonorView* GetHonorView() const { return honor_view_.get(); }
  ArenaFightSceneView* GetFightSceneView() const { return fight_scene_view_.get(); }
  ArenaFindMatchView* GetFindMatchView() const { return find_match_view_.get(); }
  ArenaWinResult* GetWinResultView() const { return win_result_view_.get(); }
  ArenaStepRewardTips* GetStepRewardTips() const { return step_reward_tips_.get(); }

 private:
  template <class Msg>
  static void SendEmpty();
  void OnArenaBaseInfoIss(const SCArenaBaseInfoIss& msg);
  void OnArenaMatchInfoIss(const SCArenaMatchInfoIss& msg);
  void OnArenaRankInfoIss(const SCArenaRankInfoIss& msg);

  std::unique_ptr<ArenaData> data_;
  ViewPtr<ArenaFightSceneView> fight_scene_view_;
  ViewPtr<ArenaFindMatchView> find_match_view_;
  ViewPtr<ArenaWinResult> win_result_view_;
  ViewPtr<HonorView> honor_view_;
  ViewPtr<ArenaStepRewardTips> step_reward_tips_;
};
