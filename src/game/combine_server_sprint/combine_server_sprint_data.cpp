/*
 * Reads the sprint schedules from the server tables and answers from them whether the sprint is
 * open. IsOpen takes the smallest first day that FirstOpenDay finds, so a schedule without a
 * usable openday is passed over and does not close the rest.
 */
#include "game/combine_server_sprint/combine_server_sprint_data.h"

#include <optional>
#include <string>

#include "config/server_tables.h"
#include "game/common/language.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"

TablePtr CombineServerSprintData::SprintConfig(int act_id) {
  return GetServerRecord("activityconfig/TimingActivity/TimeActivity_" + std::to_string(act_id) + "_Config");
}

std::optional<int> CombineServerSprintData::FirstOpenDay(int act_id) {
  const TablePtr row = SprintConfig(act_id);
  if (!row || !row->is_object()) return std::nullopt;
  auto it = row->find("openday");
  if (it == row->end() || !it->is_array() || it->empty()) return std::nullopt;
  return ReadInt((*it)[0]);
}

bool CombineServerSprintData::IsOpen() {
  const OtherData* other = OtherData::Instance;
  if (!other || other->GetCombindDays() > 0) return false;
  std::optional<int> first;
  for (int id = kFirstId; id <= kLastId; ++id)
    if (std::optional<int> day = FirstOpenDay(id); day && (!first || *day < *first)) first = day;
  return first && *first <= other->GetOpenServerDays();
}

std::string CombineServerSprintData::GetGiftName(int kind, long long value) {
  const std::string fmt = Language::Get("CombineServerSprintActivity", "GiftLvName", kind).value_or(std::string());
  // The value packs both parts in one number: 37 gives 37 / 10 + 1 = 4 as the first part and 37 %
  // 10 = 7 as the second.
  if (kind == 1) return FormatText(fmt, value / 10 + 1, value % 10);
  return FormatText(fmt, value);
}
