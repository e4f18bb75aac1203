/*
 * Declares the controller that owns the hallow data and window and handles three server messages.
 * Its two public counters feed the reminder system, and the private helpers are shared by the
 * message handlers. The getters lend out raw pointers, which are null in an object that was not
 * the registered instance when constructed.
 */
#pragma once
// The hallows: their messages, the two red dots and the countdown to the next claim of the
// first hallow's timed reward. State changes only with the server's answers.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/count_down.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

// Names are enough for the references and smart pointers below; the constructor and destructor sit
// in the .cpp, where HallowData and HallowView are complete.
class HallowData;
class HallowView;
class SCHallowsDataResp;
class SCActivateHallowsResp;
class SCGetHallowsRewardResp;

class HallowCtrl : public BaseController, public Singleton<HallowCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HallowCtrl] Attemp to create a singleton twice !";
  // The one name the countdown runs under; RunCountDown looks it up so as not to start a second.
  static constexpr std::string_view kCountDownKey = "hallow_get_reward";

  HallowCtrl();
  ~HallowCtrl() override;

  void SendHallowDataReq();
  void SendActivateHallowsReq(int index);
  void SendGetHallowsRewardReq();
  int GetRemindActivateNum() const;
  int GetRemindAwardNum() const;
  void OnRecvMainRoleInfo() { SendHallowDataReq(); }

  HallowData* GetData() const { return data_.get(); }
  HallowView* GetView() const { return view_.get(); }

  void OnSCHallowsDataResp(const SCHallowsDataResp& msg);
  void OnSCActivateHallowsResp(const SCActivateHallowsResp& msg);
  void OnSCGetHallowsRewardResp(const SCGetHallowsRewardResp& msg);

 private:
  void RunCountDown();
  void DoRemind(std::string_view name);
  void FlushView(std::string_view key);

  std::unique_ptr<HallowData> data_;
  ViewPtr<HallowView> view_;
  CountDownHandle count_down_;
  ScopedNotify attr_token_;
};
