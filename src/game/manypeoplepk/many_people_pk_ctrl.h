#pragma once
// The two-team melee's controller: the four requests, the two answers (stored, then announced),
// the reward red dot and the melee's three windows.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/manypeoplepk/many_people_pk_data.h"
#include "runtime/singleton_slot.h"

class SCGetManyPeoplePkInfo;
class SCGetManyPeoplePkRankInfo;
class ManyPeoplePkView;
class ManyPeoplePkRankView;
class ManyPeoplePkRewardView;

class ManyPeoplePkCtrl : public BaseController, public Singleton<ManyPeoplePkCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ManyPeoplePkCtrl]:Attempt to create singleton twice!";

  ManyPeoplePkCtrl();
  ~ManyPeoplePkCtrl() override;

  void GetManyPeoplePkInfo();
  void GetManyPeoplePkRankInfo();
  void ManyPeoplePkEnroll();
  void GetManyPeoplePkReward();

  void OnGetManyPeoplePkInfo(const SCGetManyPeoplePkInfo& msg);
  void OnGetManyPeoplePkRankInfo(const SCGetManyPeoplePkRankInfo& msg);

  // ManyPeoplePkView: 1 while the reward can be claimed in the reward phase.
  int GetRemindNum(std::string_view name) const;
  ManyPeoplePkData* GetData() const { return data.get(); }

 private:
  std::unique_ptr<ManyPeoplePkData> data;
  ViewPtr<ManyPeoplePkView> manyPeoplePkView;
  ViewPtr<ManyPeoplePkRankView> manyPeoplePkRankView;
  ViewPtr<ManyPeoplePkRewardView> manyPeoplePkRewardView;
};
