#pragma once
// The collect-task rounds: the server's round states, the current round and the table of
// rounds (eight achievements each, with their go links, items and an optional model).
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

struct CollectTaskModel {
  int fashion_type = 0;
  int id = 0;
};

struct CollectTaskRoundCfg {
  std::vector<int> achieveList;
  std::vector<int> teleIdList;  // 0: no go link at that position
  std::vector<int> itemList;
  std::optional<CollectTaskModel> showModel;
};

struct CollectTaskConfig {
  int openday = 0;
  std::vector<CollectTaskRoundCfg> taskCfg;
};

// What a round's cell shows at a position.
struct CollectTaskCellData {
  int achieveId = 0;
  int teleId = 0;
  int itemId = 0;
};

class CollectTaskData : public Singleton<CollectTaskData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CollectTaskData] Attemp to create a singleton twice !";
  static constexpr int kTasksPerRound = 8;
  // The HUD icon of rounds 1, 2 and 3; later rounds keep the last.
  static constexpr std::array<std::string_view, 3> ShowIconResID{"174", "175", "176"};
  // The model a round without one shows.
  static constexpr CollectTaskModel kDefaultModel{3, 7};

  CollectTaskData();

  static CollectTaskConfig ReadConfig();
  void SetConfig(CollectTaskConfig cfg) { cfg_ = std::move(cfg); }
  const CollectTaskConfig& GetConfig() const { return cfg_; }

  // Stores the states (position = round; states past the table's rounds are ignored), takes as
  // current round the first below 2 (the last when none) and fires ICON_SHOW_CHANGE with its
  // picture; nothing fired without rounds.
  void SetCollectTaskData(const std::vector<int>& states);

  bool IsShowCollectTaskIcon() const;
  int GetCollectTaskRoundNum() const { return now_round_num_; }
  std::optional<int> GetCollectTaskStateByRoundNum(int round) const;
  const std::vector<int>& GetCollectTaskData() const { return collect_data_list_; }
  int GetRoundCount() const { return static_cast<int>(cfg_.taskCfg.size()); }
  // The current round's row; null without rounds.
  const CollectTaskRoundCfg* GetCurRoundCfg() const;
  // Position i (1..8) of the current round.
  CollectTaskCellData GetCellData(int i) const;
  std::string_view GetIconResId(int round) const;

 private:
  CollectTaskConfig cfg_;
  std::vector<int> collect_data_list_;
  int now_round_num_ = 1;
};
