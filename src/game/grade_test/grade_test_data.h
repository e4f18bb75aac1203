#pragma once
// The level trial: the day's entries left, the guards' free summons, the last trial's award
// count and score, the rows of LevelFubenCfg, and the one sweep confirmation every sweep row
// shares (its "do not ask again" box lasts as long as the model).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/server_tables.h"
#include "game/common/alert.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

struct GradeTestGuard {
  int monsterId = 0;
  int itemId = 0;                       // the guard's token item
  std::string name;                     // the token's display name
  std::vector<ServerConsume> consumes;  // the first is the price shown
};

struct GradeTestStar {
  int itemNum = 0;  // award items needed
  int level = 0;    // the score
};

struct GradeTestSweepRow {
  std::vector<ServerConsume> sweepConsume;  // all paid together
  std::vector<ServerAward> sweepAwards;     // the first is shown
};

struct LevelFubenCfg {
  int dailyEnterTimes = 0;
  std::vector<GradeTestGuard> guardMonster;  // 1 the normal guard, 2 the senior one
  std::vector<GradeTestStar> starLevel;
  int AwardItemId = 0;
  std::vector<std::vector<ServerConsume>> AwardFactor;  // consumes of each multiplied claim
  std::vector<GradeTestSweepRow> sweepCopy;
};

// The sweep confirmation: its text carries coloured price segments.
class GradeTestSweepAlert : public Alert {
 protected:
  void ShowLabel(engine::RichText* rich, const std::string& text) override;
};

// A sweep row with its position in the table, from 1.
struct GradeTestSweepEntry {
  int index = 0;
  const GradeTestSweepRow* row = nullptr;
};

class GradeTestData : public Singleton<GradeTestData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GradeTestData] Attemp to create a singleton twice !";
  static constexpr std::string_view kTable = "LevelFubenCfg";

  GradeTestData();
  ~GradeTestData();

  // The table as read at construction; empty (logged) when it is missing or malformed.
  const LevelFubenCfg& GetCfg() const { return cfg_; }
  static std::optional<LevelFubenCfg> ReadCfg(const nlohmann::json& table);

  // Entries left today: the table's daily entries less the server's use count (below 0 when
  // more were used); a use count below 0 is refused with one log line.
  void SetChallengeTimes(int use_count);
  int GetChallengeTimes() const { return challenge_times_; }
  void SetNormalGuardNum(int n) { normal_guard_num_ = n; }
  void SetSeniorGuardNum(int n) { senior_guard_num_ = n; }
  // (normal, senior).
  std::pair<int, int> GetGuardNum() const { return {normal_guard_num_, senior_guard_num_}; }
  // Stores the count and takes the score of the first star row it reaches; none keeps the last.
  void SetAwardCount(int count);
  int GetAwardCount() const { return item_count_; }
  int GetResultScore() const { return score_; }

  std::vector<GradeTestSweepEntry> GetSweepCost() const;
  // The guard of slot 1 or 2; null for another slot or a missing row.
  const GradeTestGuard* GetGuard(int slot) const;
  // The price of the multiplied claim: the first consume of the first factor row.
  std::optional<ServerConsume> GetMultPrice() const;

  // The shared sweep confirmation, its OK action cleared.
  Alert* GetAlertWnd();

 private:
  LevelFubenCfg cfg_;
  int challenge_times_ = 0;
  int normal_guard_num_ = 0;
  int senior_guard_num_ = 0;
  int item_count_ = 0;
  int score_ = 1;
  ViewPtr<GradeTestSweepAlert> alert_box_;
};
