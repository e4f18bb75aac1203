#pragma once
// The cross-land daily bounty's view data: nothing until the server has sent it.
#include <optional>
#include <vector>

#include "runtime/singleton_slot.h"

struct CrossLandDailyRewdViewRow {
  int id = 0;
  int state = 0;
};

class CrossLandDailyRewdData : public Singleton<CrossLandDailyRewdData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossLandDailyRewdData]:Attempt to create singleton twice!";

  void SetCrossLandDailyRewdViewInfo(std::vector<CrossLandDailyRewdViewRow> rows) { rows_ = std::move(rows); }
  const std::optional<std::vector<CrossLandDailyRewdViewRow>>& GetCrossLandDailyRewdViewInfo() const { return rows_; }

 private:
  std::optional<std::vector<CrossLandDailyRewdViewRow>> rows_;
};
