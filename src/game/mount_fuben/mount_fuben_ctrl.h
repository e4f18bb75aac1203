#pragma once
// The mount dungeon: floors opened by stars, entries and sweeps (paid ones confirmed first), the
// clear result's claim and the flight to the boss.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class SCMountFubenDataBack;
class SCMountFubenBossAppear;
class MountFubenData;
class MountFubenView;
class MountFubenResultView;

class MountFubenCtrl : public BaseController, public Singleton<MountFubenCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MountFubenCtrl]:Attempt to create singleton twice!";
  MountFubenCtrl();
  ~MountFubenCtrl() override;

  void MountFubenEnterReq(int idx);
  void MountFubenSweepReq(int idx, int sign);
  void MountFubenGetAwardReq(int sign);
  void MountFubenFlyToBossReq();

  MountFubenView* GetView() const { return view_.get(); }
  MountFubenResultView* GetResultView() const { return result_view_.get(); }

 private:
  void OnMountFubenDataBack(const SCMountFubenDataBack& msg);
  void OnMountFubenBossAppear(const SCMountFubenBossAppear& msg);

  std::unique_ptr<MountFubenData> data_;
  ViewPtr<MountFubenView> view_;
  ViewPtr<MountFubenResultView> result_view_;
};
