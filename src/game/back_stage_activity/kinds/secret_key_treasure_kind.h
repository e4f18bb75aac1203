/*
 * Declares the holder of the secret-key treasure's state, which is filled in two stages.
 * Initialisation creates the pool and the award lists from the configuration, and server messages
 * then change their states and the totals. Readers get const references into that state, so what
 * they hold follows later updates and must not outlive a rebuild of the lists.
 */
#pragma once
// The secret-key treasure: the number pool, the events, the line awards and the draw totals.
#include <cstdint>
#include <optional>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

// A forward declaration is enough here because the header only holds a reference; the source file
// includes the full type.
class BackStageActivityData;

class BsSecretKeyTreasureKind : public ActKindBase {
 public:
  explicit BsSecretKeyTreasureKind(BackStageActivityData& model) : model_(model) {}

  void InitSecretKeyTreasureCfgInfo();
  void SetSecretKeyTreasureData(const BsSecretKeyData& d);
  void UpdateSecretKeyTreasureData(const BsSecretKeyData& d);
  // The shared step behind the two methods above. Called directly, it does not check for the
  // configuration.
  void SetSecretKeyTreasureTotalData(const BsSecretKeyData& d);
  bool IsSecretKeyAllNumFetched() const;
  bool IsSecretKeyTreasureNeedRemind() const;
  void ClearSecretKeyTreasureData();
  const std::optional<std::vector<BsSecretKeyNum>>& GetSecretKeyNumPool() const { return secret_key_num_pool_info; }
  int GetSecretKeyGetCnt() const { return secret_key_get_cnt; }
  int GetSecretKeyUsedCnt() const { return secret_key_used_cnt; }
  int GetSecretKeyCurNum() const { return secret_key_cur_num; }
  const std::vector<BsSecretKeyEvent>& GetSecretKeyEvents() const { return secret_key_event_data; }
  const std::vector<BsSecretKeyEvent>& GetSecretKeyEventData() const { return secret_key_event_data; }
  const std::optional<BsSecretKeyCfg>& GetSecretKeyTreasureCfg() const { return secret_key_treasure_cfg; }
  const std::optional<std::vector<BsSecretKeyLine>>& GetSecretKeyLineAwardData() const {
    return secret_key_line_award_data;
  }
  const std::optional<std::vector<BsSecretKeyLine>>& GetSecretKeyLineAchieveData() const {
    return secret_key_line_achieve_data;
  }
  std::int64_t GetSecretkeyScore() const { return secret_key_score; }
  int GetSecretkeyBuyCnt() const { return secret_key_buy_cnt; }
  int GetSecretkeyCanBuy() const { return secret_key_can_buy; }

 private:
  // Not owned; the model must outlive this kind.
  BackStageActivityData& model_;
  int secret_key_can_buy = 0, secret_key_get_cnt = 0, secret_key_used_cnt = 0, secret_key_buy_cnt = 0;
  // The number of the latest valid draw answer, or 0 when there has been none since initialisation
  // or clearing.
  int secret_key_cur_num = 0;
  std::int64_t secret_key_active_degree = 0, secret_key_cost_money = 0, secret_key_score = 0;
  // Empty until initialised, then 49 entries with number n at index n - 1.
  std::optional<std::vector<BsSecretKeyNum>> secret_key_num_pool_info;
  std::optional<std::vector<BsSecretKeyLine>> secret_key_line_award_data, secret_key_line_achieve_data;
  std::vector<BsSecretKeyEvent> secret_key_event_data;
  std::optional<BsSecretKeyCfg> secret_key_treasure_cfg;
};
