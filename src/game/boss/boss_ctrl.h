#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "boss.pb.h"
#include "game/boss/boss_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SCBossAsk4HelpBack;

class BossCtrl : public BaseController, public Singleton<BossCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BossCtrl]:Attempt to create singleton twice!";

  BossCtrl();
  ~BossCtrl() override;

  // The city-patrol and boss-attack activity states of the server's last report; absent before.
  void SetActivityState(int boss_state, int boss_comming_state);
  std::optional<int> Act_State_Change;
  std::optional<int> Act_BOSS_COMMING_STATE;

  // Daily limit counters; a type nobody reads is ignored.
  void OnDailyTimeIss(const SCDailyTimeIss& msg);
  void OnAllCankillBossInfo(const SCAllCankillBoosInfo& msg);
  void OnOpenCommonActivityFuben(const SCOpenCommonActivityFuben& msg);
  void OnUpdateCommonActivityFuben(const SCUpdateCommonActivityFuben& msg);
  void SendBossDataReq();
  static constexpr int kLimitTimeFuhuo = 1;
  static constexpr int kLimitTimeRecycleGetRewardNum = 24;
  static constexpr int kLimitTimeHuanHunNormal = 26;
  // Asks the server to broadcast a help request on the channel; its broadcast comes back to
  // the chat as a help line.
  void BossAsk4HelpReq(int channel);
  void BossGoToHelpReq(int help_idx);

 private:
  void OnBossAsk4HelpBack(const SCBossAsk4HelpBack& msg);

  std::unique_ptr<BossData> data_;
};
