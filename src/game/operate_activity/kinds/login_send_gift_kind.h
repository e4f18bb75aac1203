/*
 * Keeps the gift's record, two clock values and a timer handle in one object, next to a reference
 * to the activity model. The init, set and update methods are the ways in for data, and the inline
 * getters read the stored record directly.
 */
#pragma once
// The login send gift: per day, stages reached by time online. While today has stages left, a
// one-second timer asks the server again whenever a stage's time is reached.
#include <utility>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"
#include "runtime/timer_quest.h"

class OperateActivityData;

class OpLoginSendGiftKind : public ActKindBase {
 public:
  explicit OpLoginSendGiftKind(OperateActivityData& model) : model_(model) {}

  void InitLoginSendGiftData();
  void SetLoginSendGiftData(const OperateActData& d);
  void UpdateLoginSendGift(const OperateActResult& r);
  bool IsLoginSendGiftNeedRemind();
  // Cancels the timer and nothing else: the record and both time values stay, so the getters still
  // answer with the last data after a clear.
  void ClearLoginSendGiftData() { daily_online_timer.Cancel(); }
  // Hands out the member itself, so a held reference shows later changes and must not outlive this
  // object.
  const LoginSendGiftState& GetLoginSendGiftData() const { return login_send_gift_data; }
  int GetLoginSendGiftCurDay() const { return login_send_gift_data.cur_day; }
  int GetLoginSendGiftTotalDay() const { return login_send_gift_data.total_day; }
  const LoginSendGiftDay* GetLoginSendGiftDataByDay(int day) const;
  bool GetLoginSendGiftOneDayIsRemind(int day) const;
  std::pair<int, int> GetLoginSendGiftMinMaxRemindPage() const;
  double GetOnlineTime() const;
  void ClientSetOnlinAwarRestTime(double seconds);
  void UpdateLoginSendOnlineAwarInfo();
  bool IsLoginSendNeedReqAwarInfo(double seconds);
  bool IsLoginSendTimerRunning() const { return daily_online_timer.Active(); }
  static constexpr int LoginSendGiftPerPageCnt = 5;

 private:
  // Not owned: the model must outlive this kind.
  OperateActivityData& model_;
  LoginSendGiftState login_send_gift_data;
  double online_time = 0;
  double fix_server_time = 0;
  TimerHandle daily_online_timer;
};
