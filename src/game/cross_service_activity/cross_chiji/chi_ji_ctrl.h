#pragma once
// The battle royale's controller, as far as the cross 3v3 needs it: the enrolment and the day's
// attempts (`my_info`, whole with each rank info), sign-up, cancel and attempt purchase.
#include <optional>
#include <string_view>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SCCrossEatChickenRankInfoIss;
class SCCrossEatChickenEnrollStateIss;
class SCCrossEatChickenTimesChange;

struct ChiJiMyInfo {
  int my_enroll_state_chiji = 0;
  int my_enroll_state_3v3 = 0;  // 1 not signed up, 2 signed up and matching
  int today_buy_cnt = 0;
  int today_max_cnt = 0;
  int today_used_cnt = 0;
};

class ChiJiCtrl : public BaseController, public Singleton<ChiJiCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChiJiCtrl]:Attempt to create singleton twice!";

  ChiJiCtrl();

  void RankInfoReq();
  // 1 sign up and 2 cancel the battle royale, 3 and 4 the same for the 3v3.
  void JoinOperReq(int operation);
  void BuyTimes();

  // Nothing before the first rank info.
  const std::optional<ChiJiMyInfo>& GetMyInfo() const { return my_info; }
  // Attempts left today; 0 while there is no record.
  int GetHaveNum() const;

  void OnRankInfo(const SCCrossEatChickenRankInfoIss& msg);
  void OnEnrollState(const SCCrossEatChickenEnrollStateIss& msg);
  void OnTimesChange(const SCCrossEatChickenTimesChange& msg);

 private:
  std::optional<ChiJiMyInfo> my_info;
};
