#pragma once
// The role's settings: the server's block after every login, and each change the player makes
// stored, sent to the server and announced. Getters answer nothing until the block arrives.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/common/base_controller.h"
#include "game/setting/setting_data.h"
#include "runtime/singleton_slot.h"
#include "setting.pb.h"

class SettingCtrl : public BaseController, public Singleton<SettingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SettingCtrl]:Attempt to create singleton twice!";

  SettingCtrl();

  SettingData& Data() { return *data_; }

  // Stores the value, sends it and fires SYSTEM_SETTING_CHANGE once (then SKILL_BAR_CHANGE or
  // MY_DIC_CHANGE for a slot or a game-guide flag). A value the block already holds does
  // nothing.
  void ChangeSetting(int type, std::int64_t value);
  // Sends one index and value, nothing else.
  void SendChangeHotkeyReq(int index, std::int64_t value);

  // Automatic casting of the skill with that client index (SkillData::GetSkillClientIndex).
  std::optional<bool> GetAutoSkillSetting(int index) const;
  void SetAutoSkillSetting(int index, bool on);

  std::optional<std::int64_t> GetSystemNotice() const;
  void SetSystemNoticeData(std::int64_t save_index);

  // Game-guide flags (MY_DIC_REMIND_TYPE): each stored and sent, then one MY_DIC_CHANGE.
  void SetGameDicRemindData(const std::vector<std::pair<int, bool>>& flags);

  std::optional<bool> GetEqRecycle(int i) const;  // 1..9
  void SetEqRecycle(int i, bool on);
  std::optional<std::array<int, 3>> GetEqRecycleClassNum() const;
  void SetEqRecycleClassNum(const std::array<int, 3>& nums);
  std::optional<bool> GetSiXiangRecycle(int k) const;  // 1..4
  void SetSiXiangRecycle(int k, bool on);
  std::optional<std::array<int, 4>> GetSiXiangRecycleClassNum() const;
  void SetSiXiangRecycleClassNum(const std::array<int, 4>& nums);

  // Boss notices the player wants, by the boss's save index (sprite bosses: the floor's idx).
  std::optional<bool> GetBossRevive(int save_index) const;
  void SetBossRevive(int save_index, bool on);
  std::optional<bool> GetBossWaBao(int save_index) const;
  void SetBossWaBao(int save_index, bool on);
  std::optional<bool> GetSpriteBossRevive(int idx) const;
  void SetSpriteBossRevive(int idx, bool on);

  void OnSystemSettings(const SCSystemSettings& msg);

 private:
  // Stores and sends; true when the value changed.
  bool Store(int index, std::int64_t value);
  std::optional<bool> GetRunFlag(std::string_view what, int first, int count, int n, bool off_sense) const;
  void SetRunFlag(std::string_view what, int first, int count, int n, bool on, bool off_sense);
  template <std::size_t N>
  std::optional<std::array<int, N>> GetClassNums(int first) const;
  template <std::size_t N>
  void SetClassNums(int first, const std::array<int, N>& nums);

  std::unique_ptr<SettingData> data_ = std::make_unique<SettingData>();
};
