/*
 * Reads the FcmConfig table into typed rows, picks the row for an age, and cleans what the player
 * types into the real-name form. The table is parsed again on each read and rows are handed out as
 * copies, so a caller can keep one without minding the table's lifetime.
 */
#include "game/login/login_fcm_cfg.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"

using nlohmann::json;

// Both ends count and a pair does not wrap: {22, 23} holds 22 and 23, and a span over midnight
// takes two pairs, such as {22, 23} and {0, 7}.
bool FcmConfigRow::IsForbiddenHour(int hour) const {
  for (const auto& [first, last] : forbid_login_time)
    if (first <= hour && hour <= last) return true;
  return false;
}

std::string FcmConfigRow::Desc(int n) const {
  // The n >= 1 test comes first because 0 or a negative n would turn into a huge unsigned index.
  return n >= 1 && static_cast<std::size_t>(n) <= FcmDescs.size() ? FcmDescs[static_cast<std::size_t>(n) - 1]
                                                                  : std::string();
}

namespace {
std::optional<std::pair<int, int>> IntPair(const json& v) {
  if (!v.is_array() || v.size() != 2) return std::nullopt;
  auto a = LooseNumberAs<int>(v[0], "first");
  auto b = LooseNumberAs<int>(v[1], "second");
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

std::optional<FcmConfigRow> ReadRow(const json& row) {
  if (!row.is_object()) return std::nullopt;
  auto range = row.contains("age_range") ? IntPair(row["age_range"]) : std::nullopt;
  if (!range) return std::nullopt;
  FcmConfigRow out;
  out.age_low = range->first;
  out.age_high = range->second;
  if (auto it = row.find("forbid_login_time"); it != row.end() && it->is_array()) {
    for (const json& r : *it) {
      auto hours = IntPair(r);
      // One bad pair rejects the whole row, while an absent list just means no forbidden hours.
      if (!hours) return std::nullopt;
      out.forbid_login_time.push_back(*hours);
    }
  }
  out.online_time = LooseInt(row, "online_time");
  // A non-string entry becomes "" instead of being dropped, because Desc finds texts by position.
  if (auto it = row.find("FcmDescs"); it != row.end() && it->is_array())
    for (const json& d : *it) out.FcmDescs.push_back(d.is_string() ? d.get<std::string>() : std::string());
  return out;
}
}  // namespace

std::vector<FcmConfigRow> ReadFcmConfig() {
  std::vector<FcmConfigRow> rows;
  TablePtr table = NamedTables::Get("FcmConfig");
  if (!table || !table->is_array()) {
    // Logged once only, since DoFcm can reach this read again and again.
    if (engine::logging::FirstTime("FcmConfig missing")) Log("FcmConfig: table not loaded");
    return rows;
  }
  for (const json& row : *table) {
    if (auto r = ReadRow(row)) rows.push_back(std::move(*r));
    else Log("FcmConfig: row skipped");
  }
  return rows;
}

std::optional<FcmConfigRow> PickFcmRow(const std::vector<FcmConfigRow>& rows, int age) {
  // Walks backwards so that a later row wins an overlap: with 0-17 followed by 8-12, age 10 gets
  // the second.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (it->HoldsAge(age)) return *it;
  return std::nullopt;
}

std::string FilterIdCardInput(std::string_view text) {
  if (text.size() < 18) return {};
  for (std::size_t i = 0; i < 17; ++i)
    if (text[i] < '0' || text[i] > '9') return {};
  const char last = text[17];
  if (!((last >= '0' && last <= '9') || last == 'x')) return {};
  return std::string(text.substr(0, 18));
}

std::string FilterNameInput(std::string_view text) {
  static constexpr std::string_view kDropped = "~!@#$%^&*()_-=+[]{};',<.>/?\\\"|";
  std::string out;
  out.reserve(text.size());
  // Works byte by byte; the bytes of a UTF-8 Chinese character all lie above ASCII, so such names
  // pass whole.
  for (char c : text)
    if (!(c >= '0' && c <= '9') && kDropped.find(c) == std::string_view::npos) out += c;
  return out;
}
