/*
 * Joins the network side of achievements to their data and two views. Messages enter through the
 * On handlers and end up in the owned AchieveData, while the Send and static request methods carry
 * the player's actions the other way. Views can read the state through Data().
 */
#pragma once
// Achievements: the server's messages, the claim and state requests, the red-dot checks and the
// reactions to the role's level, circle and points.
#include <memory>

#include "achieve.pb.h"
#include "game/achieve/achieve_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class AchieveView;
class TimeLimitTaskView;

// The constructor and destructor do their work only for the object held in Instance.
class AchieveCtrl : public BaseController, public Singleton<AchieveCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[AchieveCtrl]:Attempt to create singleton twice!";

  AchieveCtrl();
  ~AchieveCtrl() override;

  AchieveData& Data() { return *data_; }
  AchieveView* GetView() const { return view_.get(); }
  TimeLimitTaskView* GetTimeLimitTaskView() const { return time_limit_view_.get(); }

  void SendAchieveInfoReq();
  void SendAchieveRewardReq(int achieve_id);
  void SendAchieveBadgeInfoReq();
  // Sent through the controller's instance; nothing without one.
  static void CurLimitTaskStartTimeReq();
  static void SetLimitTaskStartTimeReq(std::int64_t time);

  void OnAchieveInfo(const SCAchieveInfo& msg);
  void OnFinishOneAchieve(const SCFinishOneAchieve& msg);
  void OnAchieveFinishEventTrigger(const SCAchieveFinishEventTrigger& msg);
  void OnAchieveRewardResult(const SCAchieveRewardResult& msg);
  void OnAchieveBadgeList(const SCAchieveBadgeList& msg);
  void OnLimitTaskStartTimeIss(const SCLimitTaskStartTimeIss& msg);

 private:
  void RoleDataChangeCallback(int key);
  void RemindAchievement();

  // Declared before the views, so it is destroyed after them and they can still read it while
  // closing.
  std::unique_ptr<AchieveData> data_ = std::make_unique<AchieveData>();
  ViewPtr<AchieveView> view_;
  ViewPtr<TimeLimitTaskView> time_limit_view_;
};
