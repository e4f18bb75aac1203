/*
 * Loads the trial's table into cfg_ once, at construction, and answers from it together with the
 * counts the server reports. ReadCfg reads each list through Rows with a reader for its row type,
 * and readers with nested costs or awards use Rows again. A missing list reads as an empty one.
 */
#include "game/grade_test/grade_test_data.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/rich_text_util.h"
#include "runtime/saturating.h"

namespace {
using json = nlohmann::json;

template <class T, class Read>
std::vector<T> Rows(const json& row, const char* key, std::string_view what, Read read) {
  auto it = row.find(key);
  if (it == row.end()) return {};
  return ReadRows<T>(*it, what, read);
}

std::vector<ServerConsume> Consumes(const json& row, const char* key, std::string_view what) {
  return Rows<ServerConsume>(row, key, what, ReadConsume);
}

std::optional<GradeTestGuard> ReadGuard(const json& r) {
  if (!r.is_object()) return std::nullopt;
  GradeTestGuard g;
  auto monster = r.find("monster");
  // A guard needs its monster record; ids or a name missing from the rest fall back to 0 or empty
  // text.
  if (monster == r.end() || !monster->is_object()) return std::nullopt;
  g.monsterId = FieldInt<int>(*monster, "monsterId").value_or(0);
  g.itemId = FieldInt<int>(r, "itemId").value_or(0);
  g.name = FieldText(r, "name").value_or("");
  g.consumes = Consumes(r, "consumes", "LevelFubenCfg.guardMonster.consumes");
  return g;
}

std::optional<GradeTestStar> ReadStar(const json& r) {
  if (!r.is_object()) return std::nullopt;
  std::optional<int> num = FieldInt<int>(r, "itemNum");
  std::optional<int> level = FieldInt<int>(r, "level");
  // Both numbers are required: a zero standing in for itemNum would match any count from 0 up in
  // SetAwardCount.
  if (!num || !level) return std::nullopt;
  return GradeTestStar{*num, *level};
}

std::optional<std::vector<ServerConsume>> ReadFactor(const json& r) {
  if (!r.is_object()) return std::nullopt;
  return Consumes(r, "consumes", "LevelFubenCfg.AwardFactor.consumes");
}

std::optional<GradeTestSweepRow> ReadSweep(const json& r) {
  if (!r.is_object()) return std::nullopt;
  GradeTestSweepRow row;
  row.sweepConsume = Consumes(r, "sweepConsume", "LevelFubenCfg.sweepCopy.sweepConsume");
  row.sweepAwards = Rows<ServerAward>(r, "sweepAwards", "LevelFubenCfg.sweepCopy.sweepAwards", ReadAward);
  return row;
}
}  // namespace

std::optional<LevelFubenCfg> GradeTestData::ReadCfg(const json& t) {
  if (!t.is_object()) return std::nullopt;
  LevelFubenCfg cfg;
  cfg.dailyEnterTimes = FieldInt<int>(t, "dailyEnterTimes").value_or(0);
  cfg.guardMonster = Rows<GradeTestGuard>(t, "guardMonster", "LevelFubenCfg.guardMonster", ReadGuard);
  cfg.starLevel = Rows<GradeTestStar>(t, "starLevel", "LevelFubenCfg.starLevel", ReadStar);
  cfg.AwardItemId = FieldInt<int>(t, "AwardItemId").value_or(0);
  cfg.AwardFactor = Rows<std::vector<ServerConsume>>(t, "AwardFactor", "LevelFubenCfg.AwardFactor", ReadFactor);
  cfg.sweepCopy = Rows<GradeTestSweepRow>(t, "sweepCopy", "LevelFubenCfg.sweepCopy", ReadSweep);
  return cfg;
}

void GradeTestSweepAlert::ShowLabel(engine::RichText* rich, const std::string& text) {
  RichTextUtil::ParseRichText(rich, text, 22);
}

GradeTestData::GradeTestData() {
  TablePtr table = NamedTables::Get(kTable);
  std::optional<LevelFubenCfg> cfg = table ? ReadCfg(*table) : std::nullopt;
  if (cfg) {
    cfg_ = std::move(*cfg);
  } else {
    ErrorLog("[GradeTestData] ", kTable, " is missing or not a record: the trial's windows stay empty");
  }
  // Until the server reports a use count, the full daily allowance counts as left.
  challenge_times_ = cfg_.dailyEnterTimes;
  alert_box_ = MakeView<GradeTestSweepAlert>();
  alert_box_->SetShowCheckBox(true);
}

GradeTestData::~GradeTestData() = default;

void GradeTestData::SetChallengeTimes(int use_count) {
  if (use_count < 0) {
    Log("[GradeTestData] use count ", use_count, " refused");
    return;
  }
  // With 3 entries a day and 1 used, 2 are left; a result outside the int range is clamped instead
  // of wrapping.
  challenge_times_ = SaturatingInt(SaturatingSub(cfg_.dailyEnterTimes, use_count));
}

void GradeTestData::SetAwardCount(int count) {
  item_count_ = count;
  for (const GradeTestStar& star : cfg_.starLevel) {
    // The first row that fits wins, so starLevel must run from the highest itemNum down: with rows
    // of 30 for level 3 and 20 for level 2, a count of 25 passes over the first and scores 2.
    if (star.itemNum <= count) {
      score_ = star.level;
      return;
    }
  }
}

std::vector<GradeTestSweepEntry> GradeTestData::GetSweepCost() const {
  std::vector<GradeTestSweepEntry> out;
  out.reserve(cfg_.sweepCopy.size());
  // Entries are numbered from 1 and point into cfg_, so they must not outlive the model.
  for (std::size_t i = 0; i < cfg_.sweepCopy.size(); ++i) out.push_back({static_cast<int>(i) + 1, &cfg_.sweepCopy[i]});
  return out;
}

const GradeTestGuard* GradeTestData::GetGuard(int slot) const {
  if (slot < 1 || slot > static_cast<int>(cfg_.guardMonster.size())) return nullptr;
  return &cfg_.guardMonster[static_cast<std::size_t>(slot - 1)];
}

std::optional<ServerConsume> GradeTestData::GetMultPrice() const {
  // The price is the first cost of the first factor; front() on an empty vector is undefined, so
  // both levels are checked.
  if (cfg_.AwardFactor.empty() || cfg_.AwardFactor.front().empty()) return std::nullopt;
  return cfg_.AwardFactor.front().front();
}

Alert* GradeTestData::GetAlertWnd() {
  // The box is shared, so the last user's handler is cleared before the next one gets it.
  alert_box_->SetOkFunc({});
  return alert_box_.get();
}
