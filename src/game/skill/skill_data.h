#pragma once
// The main role's learnt skills, their cooldowns (end times on Status::NowTime, so nothing runs
// per frame) and the client skill table ("scripts/config/client/skill/client_skill_cfg").
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

// How a skill is aimed.
namespace SKILL_SPELL_TYPE {
inline constexpr int NONE = 0;    // no aim
inline constexpr int TARGET = 1;  // at the attackable target
inline constexpr int AREA = 2;    // at a place around the role
inline constexpr int SELF = 3;    // on the role itself
}  // namespace SKILL_SPELL_TYPE

// Skills the HUD treats by id.
namespace SKILL_ID_DIC {
inline constexpr int ZS_SKILL_1 = 111;
inline constexpr int ZS_SKILL_2 = 112;
inline constexpr int ZS_SKILL_3 = 113;
inline constexpr int ZS_SKILL_8 = 118;
inline constexpr int SPZS_SKILL_1 = 161;
inline constexpr int SPZS_SKILL_2 = 162;
inline constexpr int FS_SKILL_2 = 212;
inline constexpr int FS_SKILL_3 = 213;
inline constexpr int FS_SKILL_5 = 215;
inline constexpr int DS_SKILL_2 = 312;
}  // namespace SKILL_ID_DIC

struct SkillInfo {
  int skill_id = 0;
  int level = 0;
  bool is_auto = false;  // casts automatically
  bool operator==(const SkillInfo&) const = default;
};

// What a skill level shows when cast: the effect and the act kind (1 on the caster, others
// on the target or flying to it).
struct SkillLvAction {
  int effect = 0;
  int act = 0;
};

struct SkillSpecialEffect {
  int id = 0;
  std::optional<int> type;
};

// One range of a skill level; the effect its first act adds, when it has one.
struct SkillActRange {
  std::optional<SkillSpecialEffect> specialEffect;
};

struct SkillLvCfg {
  int level = 0;
  double cd = 0;  // seconds, 0..3600
  std::string desc;
  std::vector<SkillLvAction> actions;
  std::vector<SkillActRange> actRange;
};

struct SkillCfg {
  int id = 0;
  int job = 0;  // 0: every job
  std::string name;
  std::string iconID;
  int skillSpellType = SKILL_SPELL_TYPE::NONE;
  int clientIndex = 0;  // above 0: automatic casting can be switched (the setting's index)
  std::string desc;
  std::vector<SkillLvCfg> levels;  // ascending level
};

enum class SkillRefusal { None, NoConfig, NotLearnt, CoolingDown, CommonCooldown };

struct SkillUseCheck {
  bool ok = false;
  SkillRefusal reason = SkillRefusal::None;
};

class SkillData : public Singleton<SkillData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SkillData]:Attempt to create singleton twice!";
  static constexpr double kMaxCd = 3600;

  // The config of the skill; nothing (one log line) without one.
  static std::optional<SkillCfg> GetSkillCfg(int id);
  // The skill's row for the level: the highest row at or below it.
  static std::optional<SkillLvCfg> GetSkillLvCfg(int id, int level);
  // Seconds every skill waits after any skill.
  static double GetCommonCdCfg();

  // The armed area skill, 0 when none; a change fires AREA_SKILL_ID_CHANGE.
  static int is_select_skill();
  static void SetIsSelectSkill(int id);

  void SetSkillList(const std::vector<SkillInfo>& skills);
  // A skill not held is added.
  void UpdateSkill(const SkillInfo& skill);
  const SkillInfo* GetSkill(int id) const;
  const std::map<int, SkillInfo>& GetSkillList() const { return skills_; }

  // With show_tip, a refusal the player should understand floats its text.
  SkillUseCheck CanUseSkill(int id, bool show_tip = false) const;
  int GetCurSkillLevel(int id) const;
  std::string GetSkillIconId(int id) const;
  int GetSkillClientIndex(int id) const;
  // Stores the switch on the learnt skill; with send, the setting goes to the server too.
  void SetSkillAuto(int id, bool on, bool send);

  // The role used the skill: its cooldown and the common one start now, then
  // MAIN_ROLE_USE_SKILL and MAIN_ROLE_COMMON_CD_CHANGE fire.
  void OnUseSkill(int id);
  // End times on Status::NowTime; 0 when none ran.
  double GetSkillCD(int id) const;
  double GetGlobalCD() const { return global_cd_end_; }

 private:
  std::map<int, SkillInfo> skills_;
  std::map<int, double> cd_end_;
  double global_cd_end_ = 0;
};
