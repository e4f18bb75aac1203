#pragma once
// The turntable as the server last told it: whether the choice is confirmed, the prizes of the
// wheel (or of the unconfirmed choice) per grade, the last draw's prize, the offers per grade,
// and how many prizes of each grade the selection panel marks now (the window writes them).
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

class SCOptionalTurntableDataBack;
class SCOptionalTurntableResultBack;
class SCOptionalTurntableCanSelectDataBack;

// The turntable's table: the draw cost, the refresh cost, how many prizes are picked in all and
// per grade, and each grade's prizes by item index (from 1).
struct OptionalTableConfig {
  struct Cost {
    int type = 0;
    int id = 0;
    int count = 0;
  };
  struct Grade {
    int maxNum = 0;
    std::vector<AwardRecord> itemList;
  };
  std::vector<Cost> consume;
  std::vector<Cost> resetConsume;
  int totalNum = 0;
  std::vector<Grade> gradeCfg;

  // Row `grade` (from 1) of gradeCfg, or null.
  const Grade* GradeAt(int grade) const;
  // The prize at item index `idx` (from 1) of the grade, or nothing.
  std::optional<AwardRecord> AwardAt(int grade, int idx) const;
  int MaxNum(int grade) const;
  // The first entries of the cost lists; zeros when missing.
  Cost DrawCost() const { return consume.empty() ? Cost{} : consume.front(); }
  Cost ResetCost() const { return resetConsume.empty() ? Cost{} : resetConsume.front(); }
};
// Read from the server table "OptionalTableConfig"; empty when it is missing (logged once).
const OptionalTableConfig& GetOptionalTableConfig();

struct OptionalTurntableAwardState {
  int award_idx = 0;
  int award_state = 0;  // 2: drawn
};
struct OptionalTurntableGradeData {
  int level_type = 0;
  std::vector<OptionalTurntableAwardState> award_data;
};
struct OptionalTurntableResult {
  int level_type = 0;
  int award_idx = 0;
};
// A prize on offer; showAward is empty for an item index the table lacks.
struct OptionalTurntableOffer {
  int index = 0;
  int level_type = 0;
  std::optional<AwardRecord> showAward;
};

class OptionalTurntableData : public Singleton<OptionalTurntableData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OptionalTurntableData]:Attempt to create singleton twice!";
  static constexpr int kGrades = 4;
  static constexpr int kDrawn = 2;

  void SetOptionalTurntableData(const SCOptionalTurntableDataBack& msg);
  int GetOptionalTurntableSelectState() const { return select_state_; }
  std::vector<OptionalTurntableGradeData>& GetOptionalTurntableData() { return optional_turntable_data_; }
  const std::vector<OptionalTurntableGradeData>& GetOptionalTurntableData() const { return optional_turntable_data_; }

  void SetOptionalTurntableResult(const SCOptionalTurntableResultBack& msg);
  const OptionalTurntableResult& GetOptionalTurntableResult() const { return result_data_; }

  // Replaces the offers of each grade the message names, sorted by item index; a grade the
  // table lacks is skipped with one log line.
  void SetOptionalTurntableCanSelectData(const SCOptionalTurntableCanSelectDataBack& msg);
  // That grade's offers; empty when it has none.
  const std::vector<OptionalTurntableOffer>& GetOptionalTurntableCanSelectData(int grade) const;

  // Marked prizes of grade 1 to 4 in the selection panel; other grades read 0 and take nothing.
  int GetLevelSelectNum(int grade) const;
  void SetLevelSelectNum(int grade, int n);

  int level_select_num_1 = 0;
  int level_select_num_2 = 0;
  int level_select_num_3 = 0;
  int level_select_num_4 = 0;

 private:
  int select_state_ = 0;
  std::vector<OptionalTurntableGradeData> optional_turntable_data_;
  OptionalTurntableResult result_data_;
  std::map<int, std::vector<OptionalTurntableOffer>> can_select_data_;
};
