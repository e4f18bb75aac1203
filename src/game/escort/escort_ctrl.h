#pragma once
// The home escort: the day's state, the refresh, start, give-up and auto-walk requests, and the
// walks the server orders during a run (each one second after its order).
#include <cstddef>
#include <map>
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/escort/escort_data.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class SCEscortDataInit;
class SCEscortJumpScene;
class SCEscortResult;
class EscortView;

class EscortCtrl : public BaseController, public Singleton<EscortCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EscortCtrl]:Attempt to create singleton twice!";
  static constexpr double kWalkDelay = 1;

  EscortCtrl();
  ~EscortCtrl() override;

  void SendDataInitReq();
  void SendRefreshReq(int is_use_yb, int is_use_yb_yijian);
  void SendStartReq();
  // Gives the run up and asks for the state again.
  void SendGiveupReq();
  void SendAutoJumpReq();
  void SendBuyTickReq();

  // The walk of one order: with no main role, nothing.
  static void OnDelayEscortJumpScene(int scene_id, int x, int y);

  EscortView* GetView() const { return view_.get(); }
  // Walk orders still waiting for their second.
  std::size_t PendingWalks() const { return walk_timers_.size(); }

 private:
  void OnEscortDataInit(const SCEscortDataInit& msg);
  void OnEscortJumpScene(const SCEscortJumpScene& msg);
  void OnEscortResult(const SCEscortResult& msg);

  std::unique_ptr<EscortData> data_;
  ViewPtr<EscortView> view_;
  EventHandle role_info_handle_ = 0;
  bool asked_ = false;
  // One timer per order, dropped when it fires; the rest go with the controller.
  std::map<int, TimerHandle> walk_timers_;
  int next_walk_ = 0;
};
