#pragma once
// The violent challenge's controller: the standing and rank requests after every login, entry,
// rankings and the rank reward claim, the red dot of a claimable reward, and its two windows.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/cross_activity_violentchallenge/cross_violent_challenge_data.h"
#include "runtime/singleton_slot.h"

class SCCrossViolentChallengeRankInfo;
class SCCrossViolentChallengeMyInfo;
class CrossViolentChallengeView;
class CrossViolentChallengeRankView;

class CrossViolentChallengeCtrl : public BaseController,
                                  public Singleton<CrossViolentChallengeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossViolentChallengeCtrl]:Attempt to create singleton twice!";
  // The challenge in the cross activity state table.
  static constexpr int kActivityId = 9;

  CrossViolentChallengeCtrl();
  ~CrossViolentChallengeCtrl() override;

  void OnRecvMainRoleInfo();
  void EnterViolentChallengeReq();
  void ViolentChallengeRankReq();
  // 0 asks the standing, 1 claims the rank reward.
  void ViolentChallengeRankAwardReq(int type);
  static bool IsCrossViolentChallengeMap(int scene_id);
  int GetRemindNum(std::string_view name) const;

  void CrossViolentChallengeRankInfo(const SCCrossViolentChallengeRankInfo& msg);
  void OnCrossViolentChallengeMyInfo(const SCCrossViolentChallengeMyInfo& msg);

  CrossViolentChallengeData* GetData() const { return data_.get(); }

 private:
  std::unique_ptr<CrossViolentChallengeData> data_;
  ViewPtr<CrossViolentChallengeView> view;
  ViewPtr<CrossViolentChallengeRankView> rank_view;
};
