#pragma once
// The battle royale's controller. It also carries the 3v3 enrolment, because one record holds
// both games' enrol states and the day's shared attempts (`my_info`, whole with each rank info,
// patched by the enrol-state, drop-range and times messages). It opens the result window when a
// match ends; nothing here moves the player to or from the match.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class SCCrossEatChickenRankInfoIss;
class SCCrossEatChickenEnrollStateIss;
class SCCrossEatChickenTimesChange;
class SCCrossEatChickenDropRangeIss;
class SCCrossEatChickenMatchCntIss;
class SCEatChickenResultIss;
class SCEatChickenProgressIss;
class ChiJiView;
class CrossChiJiResultView;
class CrossChiJiEquipView;

// Enrol states of both games.
enum ChiJiEnrollState : int { kEnrollUnavailable = 0, kEnrollMay = 1, kEnrolled = 2 };

struct ChiJiMyInfo {
  int my_enroll_state_chiji = 0;
  int my_enroll_state_3v3 = 0;
  int today_buy_cnt = 0;
  int today_max_cnt = 0;
  int today_used_cnt = 0;
  int my_drop_range = 0;
};

struct ChiJiRankEntry {
  std::string role_name;
  int score = 0;
};

struct ChiJiWarInfo {
  int kill_cnt = 0;
  int alive_cnt = 0;
  int range_id = 0;  // 0: no range announced
  int rest_time = 0;
  int boss_refresh_time = 0;
};

struct ChiJiWarResult {
  int my_rank = 0;
  int kill_cnt = 0;
  int my_score = 0;
  int is_good = 0;
};

class ChiJiCtrl : public BaseController, public Singleton<ChiJiCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChiJiCtrl]:Attempt to create singleton twice!";

  ChiJiCtrl();
  ~ChiJiCtrl() override;

  void RankInfoReq();
  // 1 sign up and 2 cancel the battle royale, 3 and 4 the same for the 3v3.
  void JoinOperReq(int operation);
  void SetDropRangeReq(int range);
  void BuyTimes();

  // Nothing before the first rank info.
  const std::optional<ChiJiMyInfo>& GetMyInfo() const { return my_info; }
  // Attempts left today; 0 while there is no record.
  int GetHaveNum() const;

  void OnSCCrossEatChickenRankInfoIss(const SCCrossEatChickenRankInfoIss& msg);
  void OnSCCrossEatChickenEnrollStateIss(const SCCrossEatChickenEnrollStateIss& msg);
  void OnSCCrossEatChickenTimesChange(const SCCrossEatChickenTimesChange& msg);
  void OnSCCrossEatChickenDropRangeIss(const SCCrossEatChickenDropRangeIss& msg);
  void OnSCCrossEatChickenMatchCntIss(const SCCrossEatChickenMatchCntIss& msg);
  void OnSCEatChickenResultIss(const SCEatChickenResultIss& msg);
  void OnSCEatChickenProgressIss(const SCEatChickenProgressIss& msg);

  std::vector<ChiJiRankEntry> rank_list_info;
  int need_join_max = 0;
  int need_join_min = 0;
  int cur_match_player_cnt = 0;
  int djs = 0;
  std::optional<ChiJiWarInfo> warInfo;
  std::optional<ChiJiWarResult> warResult;

 private:
  std::optional<ChiJiMyInfo> my_info;
  ViewPtr<ChiJiView> view_;
  ViewPtr<CrossChiJiResultView> result_view_;
  ViewPtr<CrossChiJiEquipView> equip_view_;
};
