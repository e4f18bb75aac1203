#pragma once
// The login-send gift's days with the online-award timer that asks for data when an award's
// online time is reached. Its page exists though no window creates it.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsLoginSendGiftKind : public ActKindBase {
 public:
  explicit BsLoginSendGiftKind(BackStageActivityData& model) : model_(model) {}

  struct LoginSendAward {
    int idx = 0;  // position in the day, the claim's award_index
    int day = 0;
    std::int64_t online = 0;
    std::int64_t cost_money = 0;
    std::vector<ItemDataWrapper> awards;
    int state = 0;
    int client_rank = 1;
    std::int64_t rest_time = 0;
    bool has_checked = false;
  };
  struct LoginSendDay {
    int day = 0;
    std::int64_t online_time = -2;  // -2 until the server reports the day
    int state = 0;                  // 2 once every award is fetched
    int award_stage = 0;
    int check_num = 0;
    int show_id = 0;
    std::vector<LoginSendAward> awar_info;
  };
  struct LoginSendGiftRecord {
    int cur_day = 1;
    int total_day = 10;
    std::map<int, LoginSendDay> info_list;  // by day, from 1
  };
  static constexpr int LoginSendGiftPerPageCnt = 5;
  void InitLoginSendGiftData();
  void SetLoginSendGiftData(const BsLoginSendGiftData& d);
  void UpdateLoginSendGift(const BsLoginSendGiftResult& r);
  bool IsLoginSendGiftNeedRemind() const;
  bool GetLoginSendGiftOneDayIsRemind(int day) const;
  // (first, last) grid page holding something to claim or buy; (1, 1) without a record, (0, 0)
  // when nothing counts.
  std::pair<int, int> GetLoginSendGiftMinMaxRemindPage() const;
  const std::optional<LoginSendGiftRecord>& GetLoginSendGiftData() const { return login_send_gift_data; }
  int GetLoginSendGiftTotalDay() const { return login_send_gift_data ? login_send_gift_data->total_day : 10; }
  std::vector<LoginSendDay> GetLoginSendGiftDayListData() const;
  std::vector<LoginSendAward> GetLoginSendGiftAwards(int day) const;
  const LoginSendDay* GetLoginSendGiftDataByDay(int day) const;
  int GetLoginSendGiftCurDay() const { return login_send_gift_data ? login_send_gift_data->cur_day : 1; }
  void ClearLoginSendGiftData() { login_send_daily_online_timer.Cancel(); }
  void UpdateLoginSendOnlineAwarInfo();
  void ClientSetOnlinAwarRestTime(double online);
  double GetOnlineTime() const;
  bool IsLoginSendNeedReqAwarInfo(double online);
  bool LoginSendTimerRuns() const { return login_send_daily_online_timer.Active(); }
  std::optional<LoginSendGiftRecord> login_send_gift_data;
  std::int64_t login_send_online_time = 0;
  double login_send_fix_server_time = 0;
  TimerHandle login_send_daily_online_timer;

 private:
  BackStageActivityData& model_;
};
