/*
 * Answers what the daily charge entry, red dot and window need from two sources: the last pushed
 * record and the configuration table. The constructor copies the Gold list into buttons once,
 * while the static lookups read the table on each call. RecordOpen joins both sources and
 * underlies the entry check and the red dot. Targets count from 1 and table arrays from 0, so
 * lookups subtract 1; missing entries give an empty result.
 */
#include "game/charge/charge_every_day_data.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_first_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "runtime/format_text.h"

namespace {
using nlohmann::json;

// The table lives as long as the handle the caller keeps.
TablePtr Table() { return NamedTables::Get(ChargeEveryDayData::kTable); }

// {first, last} of a `cond` pair; nothing when it is not two numbers.
std::optional<std::pair<int, int>> Range(const json& row) {
  const json* cond = FindMember(&row, "cond");
  // Only the first two elements count: [1, 7] gives {1, 7}, and a single number gives nothing.
  if (!cond || !cond->is_array() || cond->size() < 2) return std::nullopt;
  const auto a = NumberAs<int>((*cond)[0], "cond");
  const auto b = NumberAs<int>((*cond)[1], "cond");
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}
}  // namespace

ChargeEveryDayData::ChargeEveryDayData() {
  const TablePtr t = Table();
  const json* gold = FindMember(t.get(), "Gold");
  if (!gold || !gold->is_array()) return;
  const std::string fmt = Language::Text("Charge", "BtnTextFmt");
  int k = 0;
  for (const json& v : *gold) {
    ++k;
    // An unreadable amount becomes 0 instead of being skipped, so button k still stands for target
    // k and TargetCount equals the list's length.
    const std::int64_t num = NumberAs<std::int64_t>(v, "Gold").value_or(0);
    btn_data_list_.push_back({FormatText(fmt, ItemData::DiamondToRmbYuan(num)), k, num});
  }
}

std::vector<ChargeEveryDayBtn> ChargeEveryDayData::GetEveryDayChargeBtnsData(int group) const {
  if (btn_data_list_.empty()) return {};
  const int last = GroupOf(TargetCount());
  // With 7 targets the last group is 3, so group 0 or 4 becomes 3. Then first is 6 and end is
  // min(7, 9) = 7, which returns the single button left over.
  const int g = group < 1 || group > last ? last : group;
  const auto first = static_cast<std::size_t>((g - 1) * kGroupSize);
  const std::size_t end = std::min(btn_data_list_.size(), first + kGroupSize);
  return {btn_data_list_.begin() + static_cast<std::ptrdiff_t>(first),
          btn_data_list_.begin() + static_cast<std::ptrdiff_t>(end)};
}

bool ChargeEveryDayData::RecordOpen() const {
  if (!record_ || record_->index < 1) return false;
  const std::optional<int> last_day = LastDay();
  // The last day itself still counts: if the last tier ends on day 7, day 7 passes and day 8 does
  // not.
  if (!last_day || record_->day > *last_day) return false;
  // Compares with the buttons built in the constructor, not with the table's present length.
  if (record_->index > TargetCount()) return false;
  return record_->state != kTaken;
}

bool ChargeEveryDayData::GetChargeEveryDayIconOpen() const {
  // The entry also needs the first-charge check for gift 1 to return exactly 1; without
  // ChargeFirstData it stays shut.
  const bool first_charged = ChargeFirstData::Instance && ChargeFirstData::Instance->CheckIsGetGiftByIndex(1) == 1;
  return first_charged && RecordOpen();
}

int ChargeEveryDayData::GetRemindNum() const {
  if (!RecordOpen()) return 0;
  const std::optional<std::int64_t> gold = Gold(record_->index);
  // The dot lights once the charged amount reaches the target: for a target of 300, 299 gives 0,
  // while 300 or more gives 1. An unreadable target gives 0.
  return gold && *gold - record_->goldNum <= 0 ? 1 : 0;
}

std::optional<std::int64_t> ChargeEveryDayData::Gold(int target) {
  const TablePtr t = Table();
  const json* gold = FindMember(t.get(), "Gold");
  // The lower bound matters for 0, which would pass the size test and then index before the start
  // of the list.
  if (!gold || !gold->is_array() || target < 1 || static_cast<std::size_t>(target) > gold->size()) return std::nullopt;
  return NumberAs<std::int64_t>((*gold)[static_cast<std::size_t>(target - 1)], "Gold");
}

std::optional<std::int64_t> ChargeEveryDayData::GiftValue(int target) {
  const TablePtr t = Table();
  const json* value = FindMember(t.get(), "GiftValue");
  if (!value || !value->is_array() || target < 1 || static_cast<std::size_t>(target) > value->size())
    return std::nullopt;
  return NumberAs<std::int64_t>((*value)[static_cast<std::size_t>(target - 1)], "GiftValue");
}

std::optional<int> ChargeEveryDayData::LastDay() {
  const TablePtr t = Table();
  const json* tiers = FindMember(t.get(), "Rewards");
  if (!tiers || !tiers->is_array() || tiers->empty()) return std::nullopt;
  // Reads the last tier alone, so it is the end of the whole period only while the table lists its
  // tiers in day order.
  const std::optional<std::pair<int, int>> r = Range(tiers->back());
  if (!r) return std::nullopt;
  return r->second;
}

std::vector<AwardRecord> ChargeEveryDayData::Awards(int day, int target) {
  const TablePtr t = Table();
  const json* tiers = FindMember(t.get(), "Rewards");
  if (!tiers || !tiers->is_array() || tiers->empty() || target < 1) return {};
  // Preset to the last tier for a day that no range holds: with tiers 1-3 and 4-7, day 9 gets the
  // awards of 4-7. Tiers with an unreadable range are passed over in the search.
  const json* tier = &tiers->back();
  for (const json& tier_row : *tiers) {
    const std::optional<std::pair<int, int>> r = Range(tier_row);
    if (r && r->first <= day && day <= r->second) {
      tier = &tier_row;
      break;
    }
  }
  const json* awards = FindMember(tier, "Awards");
  if (!awards || !awards->is_array() || static_cast<std::size_t>(target) > awards->size()) return {};
  return ReadAwardRecords((*awards)[static_cast<std::size_t>(target - 1)], kTable);
}

std::optional<std::string> ChargeEveryDayData::Notice(std::int64_t num, int open_day) {
  const TablePtr t = Table();
  // Notices are keyed by the amount written in decimal, so 500 looks up "500".
  const json* notice = FindMember(FindMember(t.get(), "Notifcation"), std::to_string(num));
  if (!notice) return std::nullopt;
  const std::optional<std::pair<int, int>> r = Range(*notice);
  const json* desc = FindMember(notice, "desc");
  // Both ends of the range are included, and a notice without a readable range or a text counts as
  // absent.
  if (!r || open_day < r->first || open_day > r->second || !desc || !desc->is_string()) return std::nullopt;
  return desc->get<std::string>();
}
