/*
 * Takes the server's settings block into data_, answers typed reads from it and sends the player's
 * changes back. Writes go through Store, which updates data_, sends the request and fires the
 * change event without waiting for a reply. Most named getters and setters work on runs, stretches
 * of consecutive indexes addressed by a place within the run. Some runs store the off state, and
 * the flag helpers flip those both ways, so callers always deal in "on".
 */
#include "game/setting/setting_ctrl.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/log.h"

namespace {

// The range is half open: FIRST + COUNT is already outside the bar.
bool IsSkillBarIndex(int index) {
  return index >= SETTING_INDEX::SKILL_BAR_FIRST &&
         index < SETTING_INDEX::SKILL_BAR_FIRST + SETTING_INDEX::SKILL_BAR_COUNT;
}

bool IsDicIndex(int index) {
  return std::find(MY_DIC_REMIND_TYPE::kAll.begin(), MY_DIC_REMIND_TYPE::kAll.end(), index) !=
         MY_DIC_REMIND_TYPE::kAll.end();
}

// The key joins the caller's name and the number, so the same bad number from two callers counts
// as two cases.
void LogOutOfRun(std::string_view what, int n) {
  if (engine::logging::FirstTime("SettingCtrl " + std::string(what) + " " + std::to_string(n)))
    Log("[SettingCtrl] ", what, ": no setting ", n);
}

}  // namespace

SettingCtrl::SettingCtrl() {
  // An instance that did not become Instance registers no handler, so it does not answer the
  // settings message too.
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCSystemSettings, OnSystemSettings);
}

void SettingCtrl::OnSystemSettings(const SCSystemSettings& msg) {
  std::map<int, std::int64_t> block;
  for (const auto& e : msg.entries()) block[e.index()] = e.value();  // a repeated index: the last wins
  Log("[SettingCtrl] settings block: ", block.size(), " entries");
  // Stored before the events fire, because the values sent with them are read back from data_. The
  // size is logged earlier since block is moved from here.
  data_->SetAllData(std::move(block));
  // The sound and chat switches follow the server's values at once.
  for (int type : SETTING_TYPE::kAll) Fire(SettingEventType::SYSTEM_SETTING_CHANGE, type, *data_->GetValue(type));
  Fire(SettingEventType::SYSTEM_SETTING_BACK);
  Fire(SettingEventType::SKILL_BAR_CHANGE);
  Fire(SettingEventType::MY_DIC_CHANGE);
}

// Tells whether anything changed, which callers use to decide on the group events. An index
// without a value equals no number, so a first write of 0 still counts as a change, while
// repeating a held value sends and fires nothing.
bool SettingCtrl::Store(int index, std::int64_t value) {
  if (data_->GetValue(index) == value) return false;
  data_->SetDataByIndex(index, value);
  SendChangeHotkeyReq(index, value);
  Fire(SettingEventType::SYSTEM_SETTING_CHANGE, index, value);
  return true;
}

// An index in neither group fires only Store's own event; the group events follow it, after the
// new value is stored.
void SettingCtrl::ChangeSetting(int type, std::int64_t value) {
  if (!Store(type, value)) return;
  if (IsSkillBarIndex(type)) Fire(SettingEventType::SKILL_BAR_CHANGE);
  if (IsDicIndex(type)) Fire(SettingEventType::MY_DIC_CHANGE);
}

void SettingCtrl::SendChangeHotkeyReq(int index, std::int64_t value) {
  auto& req = NewProtocol<CSChangeSetting>();
  req.set_index(index);
  req.set_value(value);
  SendProtocol(req);
}

// Turns place n of the run into a setting index and reads its flag. With off_sense a stored true
// reads as false and the reverse. A missing flag stays empty instead of being flipped into an
// answer, and a place outside the run is logged and also gives nothing.
std::optional<bool> SettingCtrl::GetRunFlag(std::string_view what, int first, int count, int n, bool off_sense) const {
  auto index = SETTING_INDEX::InRun(first, count, n);
  if (!index) {
    LogOutOfRun(what, n);
    return std::nullopt;
  }
  auto flag = data_->GetFlag(*index);
  if (flag && off_sense) return !*flag;
  return flag;
}

void SettingCtrl::SetRunFlag(std::string_view what, int first, int count, int n, bool on, bool off_sense) {
  auto index = SETTING_INDEX::InRun(first, count, n);
  if (!index) return LogOutOfRun(what, n);
  // The inequality flips the flag for off-sense runs: on = true stores 1 in a plain run and 0 in
  // an off-sense one, on = false stores 0 and 1.
  ChangeSetting(*index, (on != off_sense) ? 1 : 0);
}

std::optional<bool> SettingCtrl::GetAutoSkillSetting(int index) const {
  return GetRunFlag("AutoSkill", SETTING_INDEX::AUTO_SKILL_OFF_FIRST, SETTING_INDEX::AUTO_SKILL_COUNT, index, true);
}

void SettingCtrl::SetAutoSkillSetting(int index, bool on) {
  SetRunFlag("AutoSkill", SETTING_INDEX::AUTO_SKILL_OFF_FIRST, SETTING_INDEX::AUTO_SKILL_COUNT, index, on, true);
}

std::optional<std::int64_t> SettingCtrl::GetSystemNotice() const {
  return data_->GetValue(SETTING_INDEX::SYSTEM_NOTICE);
}

// Saves the number as given, not as a flag.
void SettingCtrl::SetSystemNoticeData(std::int64_t save_index) {
  ChangeSetting(SETTING_INDEX::SYSTEM_NOTICE, save_index);
}

// Uses Store instead of ChangeSetting so that MY_DIC_CHANGE fires once for the whole list; each
// changed entry still sends its own request. An unknown type is skipped and the rest still apply.
void SettingCtrl::SetGameDicRemindData(const std::vector<std::pair<int, bool>>& flags) {
  bool changed = false;
  for (const auto& [type, on] : flags) {
    if (!IsDicIndex(type)) {
      LogOutOfRun("SetGameDicRemindData", type);
      continue;
    }
    // Store stands on the left so that it runs for each entry; after "changed ||" it would be
    // skipped once one entry had changed.
    changed = Store(type, on ? 1 : 0) || changed;
  }
  if (changed) Fire(SettingEventType::MY_DIC_CHANGE);
}

// The recycle runs pass false for off_sense: on is stored as 1.
std::optional<bool> SettingCtrl::GetEqRecycle(int i) const {
  return GetRunFlag("EqRecycle", SETTING_INDEX::EQ_RECYCLE_FIRST, SETTING_INDEX::EQ_RECYCLE_COUNT, i, false);
}

void SettingCtrl::SetEqRecycle(int i, bool on) {
  SetRunFlag("EqRecycle", SETTING_INDEX::EQ_RECYCLE_FIRST, SETTING_INDEX::EQ_RECYCLE_COUNT, i, on, false);
}

std::optional<bool> SettingCtrl::GetSiXiangRecycle(int k) const {
  return GetRunFlag("SiXiangRecycle", SETTING_INDEX::SIXIANG_RECYCLE_FIRST, SETTING_INDEX::SIXIANG_RECYCLE_COUNT, k,
                    false);
}

void SettingCtrl::SetSiXiangRecycle(int k, bool on) {
  SetRunFlag("SiXiangRecycle", SETTING_INDEX::SIXIANG_RECYCLE_FIRST, SETTING_INDEX::SIXIANG_RECYCLE_COUNT, k, on,
             false);
}

// All or nothing: one missing number empties the whole answer, so a caller never gets a
// half-filled array.
template <std::size_t N>
std::optional<std::array<int, N>> SettingCtrl::GetClassNums(int first) const {
  std::array<int, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    auto v = data_->GetValue(first + static_cast<int>(i));
    if (!v) return std::nullopt;
    // Clamped while still 64 bits wide, then narrowed: 4294967297 becomes the maximum, where
    // narrowing first would leave 1. A negative value becomes 0.
    out[i] = static_cast<int>(std::clamp<std::int64_t>(*v, 0, SETTING_INDEX::kMaxRecycleClassNum));
  }
  return out;
}

// Each number is its own setting, so only those that differ from the held ones send a request:
// changing one of three in-range numbers sends one.
template <std::size_t N>
void SettingCtrl::SetClassNums(int first, const std::array<int, N>& nums) {
  for (std::size_t i = 0; i < N; ++i) {
    ChangeSetting(first + static_cast<int>(i), std::clamp(nums[i], 0, SETTING_INDEX::kMaxRecycleClassNum));
  }
}

std::optional<std::array<int, 3>> SettingCtrl::GetEqRecycleClassNum() const {
  return GetClassNums<3>(SETTING_INDEX::EQ_RECYCLE_CLASS_FIRST);
}

void SettingCtrl::SetEqRecycleClassNum(const std::array<int, 3>& nums) {
  SetClassNums(SETTING_INDEX::EQ_RECYCLE_CLASS_FIRST, nums);
}

std::optional<std::array<int, 4>> SettingCtrl::GetSiXiangRecycleClassNum() const {
  return GetClassNums<4>(SETTING_INDEX::SIXIANG_RECYCLE_CLASS_FIRST);
}

void SettingCtrl::SetSiXiangRecycleClassNum(const std::array<int, 4>& nums) {
  SetClassNums(SETTING_INDEX::SIXIANG_RECYCLE_CLASS_FIRST, nums);
}

// The three boss runs have the same slot count, so a slot number that fits one fits the others;
// the first index picks the run.
std::optional<bool> SettingCtrl::GetBossRevive(int save_index) const {
  return GetRunFlag("BossRevive", SETTING_INDEX::BOSS_REVIVE_OFF_FIRST, SETTING_INDEX::kBossSlots, save_index, true);
}

void SettingCtrl::SetBossRevive(int save_index, bool on) {
  SetRunFlag("BossRevive", SETTING_INDEX::BOSS_REVIVE_OFF_FIRST, SETTING_INDEX::kBossSlots, save_index, on, true);
}

std::optional<bool> SettingCtrl::GetBossWaBao(int save_index) const {
  return GetRunFlag("BossWaBao", SETTING_INDEX::BOSS_WABAO_OFF_FIRST, SETTING_INDEX::kBossSlots, save_index, true);
}

void SettingCtrl::SetBossWaBao(int save_index, bool on) {
  SetRunFlag("BossWaBao", SETTING_INDEX::BOSS_WABAO_OFF_FIRST, SETTING_INDEX::kBossSlots, save_index, on, true);
}

std::optional<bool> SettingCtrl::GetSpriteBossRevive(int idx) const {
  return GetRunFlag("SpriteBossRevive", SETTING_INDEX::SPRITE_BOSS_REVIVE_OFF_FIRST, SETTING_INDEX::kBossSlots, idx,
                    true);
}

// Turning a slot on writes 0 and turning it off writes 1, and nothing is sent when that value is
// already held.
void SettingCtrl::SetSpriteBossRevive(int idx, bool on) {
  SetRunFlag("SpriteBossRevive", SETTING_INDEX::SPRITE_BOSS_REVIVE_OFF_FIRST, SETTING_INDEX::kBossSlots, idx, on, true);
}
