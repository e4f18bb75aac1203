#pragma once
// The role's settings as the server keeps them (index -> value, the index table in
// core/setting_event_type.h). Until the block arrives every getter answers nothing; after it an
// index the block left out reads as 0.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "core/setting_event_type.h"
#include "runtime/singleton_slot.h"

namespace SKILL_BAR_TYPE {
inline constexpr int ITEM = 1;
inline constexpr int SKILL = 2;
}  // namespace SKILL_BAR_TYPE

// What a skill-bar slot holds: a SKILL_BAR_TYPE kind and the skill or item id.
struct SkillBarEntry {
  int type = 0;
  int id = 0;
  bool operator==(const SkillBarEntry&) const = default;
};

struct HeadAndQiPao {
  int head_frame = 0;
  int qipao = 0;
  bool operator==(const HeadAndQiPao&) const = default;
};

// A bubble style's row of the appearance table SpecialAppearConfig.
struct AppearQiPaoCfg {
  int qipaoEffect = 0;  // UI effect "qipao_<n>" played around the bubble; 0 none
};

class SettingData : public Singleton<SettingData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SettingData]:Attempt to create singleton twice!";

  // The shortcut items: return stone, random stone, HP recovery.
  static constexpr std::array<int, 3> DELIVERY_T = {2102, 2103, 2201};

  // Replaces everything with the server's block.
  void SetAllData(std::map<int, std::int64_t> block);
  bool HasData() const { return has_data_; }
  // Stores one value (also before the block; the getters still wait for it).
  void SetDataByIndex(int index, std::int64_t value);
  // Nothing before the block; 0 for an index the block left out.
  std::optional<std::int64_t> GetValue(int index) const;
  // The flag at the index (value not 0).
  std::optional<bool> GetFlag(int index) const;

  std::optional<bool> GetOneSysSetting(int type) const;
  std::optional<bool> GetOneGuajiSetting(int type) const;
  // The slot's entry; nothing for an empty slot, an unknown name or a value of no kind.
  std::optional<SkillBarEntry> GetOneShowSkill(std::string_view hot_key) const;
  std::optional<bool> GetGameDicRemindSetting(int type) const;
  // Whether voice messages of the chat channel play by themselves.
  std::optional<bool> SettingPlayNow(int channel) const;
  std::optional<HeadAndQiPao> GetHeadAndQiPaoData() const;
  // The bubble style's row of SpecialAppearConfig (client table "special_appear_cfg", key
  // "qipao"); nothing, logged once, for a style without a row.
  static constexpr std::string_view kSpecialAppearTable = "special_appear_cfg";
  std::optional<AppearQiPaoCfg> GetAppearQiPaoCfg(int style) const;
  // The picture number of a head frame (key "head" of the same table, its "icon"); nothing,
  // logged once, for a frame without a row.
  std::optional<int> GetAppearHeadIcon(int frame) const;

  static std::int64_t EncodeSkillBar(SkillBarEntry e) { return e.type * SETTING_INDEX::kSkillBarKindUnit + e.id; }

 private:
  std::map<int, std::int64_t> values_;
  bool has_data_ = false;
};
