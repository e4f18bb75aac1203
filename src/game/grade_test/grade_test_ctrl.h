#pragma once
// The level trial: the entry count and result the server pushes, the guards' free summons,
// the requests, and the windows (entry, sweep, result and the in-scene guard panel, which shows
// while the scene is a level-trial dungeon).
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class GradeTestData;
class GradeTestView;
class GradeTestSweepView;
class GradeTestResultView;
class GradeTestFightView;
class SCGradeTestDataResp;
class SCGuardDataResp;

class GradeTestCtrl : public BaseController, public Singleton<GradeTestCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GradeTestCtrl] Attemp to create a singleton twice !";

  GradeTestCtrl();
  ~GradeTestCtrl() override;

  void OnSCGradeTestDataResp(const SCGradeTestDataResp& msg);
  void OnSCGuardDataResp(const SCGuardDataResp& msg);

  void SendGradeTestDataReq();
  void SendEnterMapReq();
  void SendRefreshMonsterReq();
  void SendSummonMonsterReq(int monster_index, int use_gold);
  void SendMultGetReq(int mult_index);
  void SendGradeTestSweepReq(int index);

  // The guard panel: made on the first open; closing one never made does nothing.
  void OpenGradeTestFightView();
  void CloseGradeTestFightView();

  GradeTestData* GetData() const { return data_.get(); }
  GradeTestView* GetView() const { return view_.get(); }
  GradeTestSweepView* GetSweepView() const { return sweep_view_.get(); }
  GradeTestResultView* GetResultView() const { return result_view_.get(); }
  GradeTestFightView* GetFightView() const { return fight_view_.get(); }

 private:
  void OnSceneChangeComplete();

  std::unique_ptr<GradeTestData> data_;
  ViewPtr<GradeTestView> view_;
  ViewPtr<GradeTestSweepView> sweep_view_;
  ViewPtr<GradeTestResultView> result_view_;
  ViewPtr<GradeTestFightView> fight_view_;
};
