#pragma once
// The bounty quest: its three server messages, the operation request, the opening request
// when the role reaches the quest's level, and the EliminateDemons red dot.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class FuMoData;
class FuMoRewardTips;
class FumoView;
class PrivilegeData;
class SCFumoInfoBack;
class SCFumoStateBack;
class SCTaskOneFinishBack;

class FoMoCtrl : public BaseController, public Singleton<FoMoCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FoMoCtrl] attempt to create singleton twice!";

  FoMoCtrl();
  ~FoMoCtrl() override;

  void SendFumoOperateReq(int op_type, int task_id, int much_award);
  int GetRemind(std::string_view name) const;
  // A day count from elsewhere; nothing calls it yet.
  void SetNewFumoInfo(int day_count);
  // A task-model notice: a completed bounty quest shows the window.
  void OnTaskChange(std::string_view event, int task_id);

  void OnFumoInfoBack(const SCFumoInfoBack& msg);
  void OnFumoStateBack(const SCFumoStateBack& msg);
  void OnFumoOneFinishBack(const SCTaskOneFinishBack& msg);

  // The level (or circle) from which the quest opens: the first row of ClientMainuiGuideFuncOpen.
  static int OpenLevel();

 private:
  void OnAttrChange(int key, std::int64_t value, std::int64_t old_value);
  void DoRemind();

  std::unique_ptr<FuMoData> data_;
  std::unique_ptr<PrivilegeData> privilege_;
  ViewPtr<FumoView> view_;
  ViewPtr<FuMoRewardTips> tips_;
  ScopedNotify attr_token_;
};
