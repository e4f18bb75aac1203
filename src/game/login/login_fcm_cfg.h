#pragma once
// The anti-addiction table "FcmConfig" and the real-name form's input rules.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct FcmConfigRow {
  int age_low = 0;
  int age_high = 0;
  std::vector<std::pair<int, int>> forbid_login_time;  // {first hour, last hour}, inclusive
  std::int64_t online_time = 0;
  std::vector<std::string> FcmDescs;  // [1] forbidden hours, [2] play time, [3] general

  bool HoldsAge(int age) const { return age_low <= age && age <= age_high; }
  bool IsForbiddenHour(int hour) const;
  // FcmDescs[n] counted from 1; "" when absent.
  std::string Desc(int n) const;
};

// Rows of the named table in order; a malformed row is skipped with a log line.
std::vector<FcmConfigRow> ReadFcmConfig();
// The last row whose range holds the age.
std::optional<FcmConfigRow> PickFcmRow(const std::vector<FcmConfigRow>& rows, int age);

// The identity box on return: seventeen digits and a digit or "x" keep those eighteen
// characters; anything else empties the box.
std::string FilterIdCardInput(std::string_view text);
// The name box on return: digits and the listed punctuation go.
std::string FilterNameInput(std::string_view text);
