#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "game/boss/boss_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SCCanKillBossList;

class BossCtrl : public BaseController, public Singleton<BossCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BossCtrl]:Attempt to create singleton twice!";

  BossCtrl();
  ~BossCtrl() override;

  // The city-patrol and boss-attack activity states of the server's last report; absent before.
  void SetActivityState(int boss_state, int boss_comming_state);
  std::optional<int> Act_State_Change;
  std::optional<int> Act_BOSS_COMMING_STATE;

  // Asks which bosses are alive; the answer refreshes an open map window.
  static void SendBossDataReq();
  void OnCanKillBossList(const SCCanKillBossList& msg);

 private:
  std::unique_ptr<BossData> data_;
};
