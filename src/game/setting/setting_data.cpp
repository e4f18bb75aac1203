/*
 * Holds the settings block in one index-to-value map and turns raw numbers into typed answers. The
 * getters that read it end in GetValue, which checks has_data_, so waiting for the block is
 * decided in one place. Named getters first check that the index belongs to their kind, then read
 * it through GetFlag. The two appearance lookups leave the map alone and read a client table
 * instead. Unusual input is answered with nothing and logged through FirstTime, so a view that
 * asks repeatedly does not flood the log.
 */
#include "game/setting/setting_data.h"

#include <algorithm>
#include <string>

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"

namespace {

// A named getter asked for an index of another kind: a caller's mistake, logged once.
std::optional<bool> Refuse(std::string_view getter, int type) {
  // The key joins getter and index, so the same wrong index passed to two getters is logged once
  // for each.
  const std::string key = "SettingData " + std::string(getter) + " " + std::to_string(type);
  if (engine::logging::FirstTime(key)) Log("[SettingData] ", getter, ": no setting ", type);
  // The caller gets the same empty answer as before the block arrives; only the log tells the two
  // apart.
  return std::nullopt;
}

template <std::size_t N>
bool Among(const std::array<int, N>& list, int type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

// Values stored one by one before this call are dropped with the old map. An empty block still
// counts as arrived, and nothing in this class sets has_data_ back to false.
void SettingData::SetAllData(std::map<int, std::int64_t> block) {
  values_ = std::move(block);
  has_data_ = true;
}

// Leaves has_data_ untouched: a single stored value must not make the rest of the block look
// loaded and read as 0.
void SettingData::SetDataByIndex(int index, std::int64_t value) { values_[index] = value; }

std::optional<std::int64_t> SettingData::GetValue(int index) const {
  // Checked before the lookup, so a value already stored by SetDataByIndex stays hidden until
  // SetAllData has run.
  if (!has_data_) return std::nullopt;
  auto it = values_.find(index);
  return it == values_.end() ? 0 : it->second;
}

std::optional<bool> SettingData::GetFlag(int index) const {
  auto v = GetValue(index);
  if (!v) return std::nullopt;
  return *v != 0;
}

std::optional<bool> SettingData::GetOneSysSetting(int type) const {
  // The kind is checked before the value is read, so a wrong index is reported even while the
  // block is still missing.
  if (!Among(SETTING_TYPE::kAll, type)) return Refuse("GetOneSysSetting", type);
  return GetFlag(type);
}

std::optional<bool> SettingData::GetOneGuajiSetting(int type) const {
  if (type != GUAJI_SETTING_TYPE::AUTO_ATTACT_BACK && type != GUAJI_SETTING_TYPE::HP_AUTO) {
    return Refuse("GetOneGuajiSetting", type);
  }
  return GetFlag(type);
}

std::optional<SkillBarEntry> SettingData::GetOneShowSkill(std::string_view hot_key) const {
  auto index = HOT_KEY::Index(hot_key);
  if (!index) {
    if (engine::logging::FirstTime("SettingData hot key " + std::string(hot_key)))
      Log("[SettingData] GetOneShowSkill: no hot key ", hot_key);
    return std::nullopt;
  }
  auto v = GetValue(*index);
  // An empty slot is normal and returns without a log line, unlike the malformed values below.
  if (!v || *v <= 0) return std::nullopt;
  // Undoes EncodeSkillBar: kind 2 with id 45 is stored as 2 * unit + 45, so the division gives 2
  // and the remainder 45. This holds only while ids stay below the unit.
  const std::int64_t kind = *v / SETTING_INDEX::kSkillBarKindUnit;
  const std::int64_t id = *v % SETTING_INDEX::kSkillBarKindUnit;
  if ((kind != SKILL_BAR_TYPE::SKILL && kind != SKILL_BAR_TYPE::ITEM) || id == 0) {
    if (engine::logging::FirstTime("SettingData slot value " + std::to_string(*v)))
      Log("[SettingData] ", hot_key, " holds ", *v, ", no skill or item");
    return std::nullopt;
  }
  return SkillBarEntry{static_cast<int>(kind), static_cast<int>(id)};
}

std::optional<bool> SettingData::GetGameDicRemindSetting(int type) const {
  if (!Among(MY_DIC_REMIND_TYPE::kAll, type)) return Refuse("GetGameDicRemindSetting", type);
  return GetFlag(type);
}

std::optional<bool> SettingData::SettingPlayNow(int channel) const {
  // Channel numbers start at 0; the run counts from 1.
  auto index =
      SETTING_INDEX::InRun(SETTING_INDEX::AUTO_PLAY_VOICE_FIRST, SETTING_INDEX::AUTO_PLAY_VOICE_COUNT, channel + 1);
  // The message names the channel as the caller passed it, not the shifted position.
  if (!index) return Refuse("SettingPlayNow", channel);
  return GetFlag(*index);
}

std::optional<HeadAndQiPao> SettingData::GetHeadAndQiPaoData() const {
  auto head = GetValue(SETTING_INDEX::HEAD_FRAME);
  auto qipao = GetValue(SETTING_INDEX::QI_PAO);
  // Both values come from the same block, so they are present or absent together.
  if (!head || !qipao) return std::nullopt;
  // Picture numbers: anything that is no small whole number shows the default (0).
  auto number = [](std::int64_t v) { return v < 0 || v > 1'000'000 ? 0 : static_cast<int>(v); };
  return HeadAndQiPao{number(*head), number(*qipao)};
}

namespace {
// The row of an entry ("qipao", "head") of the appearance table; null when there is none.
const nlohmann::json* AppearRow(const TablePtr& table, std::string_view entry, int number) {
  if (!table || !table->is_object()) return nullptr;
  auto it = table->find(entry);
  if (it == table->end() || !it->is_object()) return nullptr;
  auto row = it->find(std::to_string(number));
  return row != it->end() && row->is_object() ? &*row : nullptr;
}

TablePtr AppearTable() {
  return ConfigManager::Instance ? ConfigManager::Instance->GetClientConfig(SettingData::kSpecialAppearTable) : nullptr;
}
}  // namespace

std::optional<AppearQiPaoCfg> SettingData::GetAppearQiPaoCfg(int style) const {
  // Held in a local for the whole call because the row points into it.
  const TablePtr table = AppearTable();
  if (const nlohmann::json* row = AppearRow(table, "qipao", style))
    return AppearQiPaoCfg{FieldInt<int>(*row, "qipaoEffect").value_or(0)};
  if (engine::logging::FirstTime("SettingData qipao " + std::to_string(style)))
    Log("[SettingData] GetAppearQiPaoCfg: no bubble style ", style);
  return std::nullopt;
}

std::optional<int> SettingData::GetAppearHeadIcon(int frame) const {
  const TablePtr table = AppearTable();
  // A row whose icon is missing or unreadable falls through to the same log line and empty answer
  // as a missing row.
  if (const nlohmann::json* row = AppearRow(table, "head", frame)) {
    if (std::optional<int> icon = FieldInt<int>(*row, "icon")) return icon;
  }
  if (engine::logging::FirstTime("SettingData head " + std::to_string(frame)))
    Log("[SettingData] GetAppearHeadIcon: no head frame ", frame);
  return std::nullopt;
}
