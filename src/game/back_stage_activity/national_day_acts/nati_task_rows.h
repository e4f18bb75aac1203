#pragma once
// The achievement task rows of the national pages (rocket build, moon worship): each row reads its
// achievement's record, award state and progress and its go target from the configuration's
// `achieveTele`; the list shows claimable tasks first, unfinished next and claimed last, each by
// position.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/achieve/achieve_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"

template <class Row>
Row AchieveTaskRow(int achieve_id, int index, const nlohmann::json* tele) {
  const AchieveData* a = AchieveData::Instance;
  Row r;
  r.achieveId = achieve_id;
  r.index = index;
  r.config = AchieveData::GetAchieveConfig(achieve_id).value_or(AchieveConfig{});
  r.state = a ? a->GetAwardState(achieve_id) : AchieveAwardState{};
  r.finishCount = a && !r.config.conds.empty() ? a->GetAchieveFinishCount(r.config.conds.front().eventId) : 0;
  if (tele && tele->is_object())
    if (std::optional<std::int64_t> t = bs_cfg::OptInt(tele, std::to_string(achieve_id)))
      r.teleId = static_cast<int>(*t);
  return r;
}

// A task row's go button: to the task's target, closing the national window behind it; a task
// without a target does nothing.
void GoToAchieveTaskTarget(std::optional<int> tele_id);

template <class Row>
void SortAchieveTaskRows(std::vector<Row>& rows) {
  auto key = [](const Row& r) {
    const long double i = r.index;
    const bool finished = r.state.finish == 1;
    return finished && r.state.reward == 0 ? i : !finished ? i * 10000.0L : i * 100000000000.0L;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& x, const Row& y) { return key(x) < key(y); });
}
