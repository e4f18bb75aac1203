#pragma once
// The main role's attributes (kept in the main-role record of GameVoManager) with change
// notification, the values derived from them, and the money and attribute texts.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

struct MainRoleVo;
struct AnimPath;

// Colours (six hex digits) of attribute texts; special attributes take their own.
struct AttrColours {
  std::string type_str_color = "ffffff";
  std::string value_str_color = "ffffff";
  std::string special_color = "ff8533";
};

class RoleData : public Singleton<RoleData, SingletonPolicy::ReplaceFirst> {
 public:
  // (OBJ_ATTR key, new value, old value)
  using AttrFn = std::function<void(int key, std::int64_t value, std::int64_t old_value)>;

  static constexpr std::string_view kTwiceText = "[RoleData]:Attempt to create singleton twice!";
  // Award type -> {name, icon}: the money kinds, numbered as their virtual items minus 10000.
  static constexpr std::string_view kMoneyTable = "scripts/config/client/role/money_type_cfg";
  // Attribute type -> shown as a percentage (value in ten-thousandths) or as it is; the names
  // are the type's entries of Role.BuffAttrName.
  static constexpr std::string_view kAttrTypeTable = "scripts/config/client/role/attr_type_cfg";

  // The attribute, or its default (DefaultAttr) when never set or without the account records.
  std::int64_t GetAttr(int key) const;
  // Stores the value; a change notifies the listeners, then fires MAIN_ROLE_ATTR_CHANGE.
  void SetAttr(int key, std::int64_t value);

  // Whether the role holds the privilege of that type; none until the privilege feature tells.
  bool GetTeQuanByType(int type) const { return tequan_types_.count(type) > 0; }
  void SetTeQuan(int type, bool held) {
    if (held) {
      tequan_types_.insert(type);
    } else {
      tequan_types_.erase(type);
    }
  }

  // The token unregisters when destroyed.
  [[nodiscard]] ScopedNotify NotifyAttrChange(AttrFn fn) { return attr_listeners_.Add(std::move(fn)); }
  // Registers again under the same token, at the end of the call order.
  void NotifyAttrChange(ScopedNotify& token, AttrFn fn) { attr_listeners_.Readd(token, std::move(fn)); }
  void UnNotifyAttrChange(ScopedNotify& token) { token.Reset(); }

  // The main-role record of GameVoManager (an empty one without it).
  const MainRoleVo& role_vo() const;
  // The role's name with its server prefix.
  std::string GetName() const;
  // The honour grade of an honour value: the ladder step of the last honour threshold it
  // reaches, named by the step's grade and number, with the next threshold (0 at the top).
  // Nothing below the first threshold.
  struct GloryRule {
    int grade = 0;
    std::int64_t next_value = 0;
    std::string name;
  };
  static std::optional<GloryRule> GetActorGloryRule(std::int64_t honour);
  std::int64_t GetBattle() const;
  std::int64_t GetRoleDrawGoldCount() const;
  // The two 32-bit halves of the server's experience counters: high * 2^32 + low.
  std::int64_t GetExp() const;
  std::int64_t GetMaxExp() const;
  // One EntityState bit of CREATURE_STATE.
  bool IsEntityState(int state) const;
  bool GetIsPK() const;
  // The first job change is offered until the role has one.
  bool IsShowRoleFirstJobChangeIcon() const;
  // The gift offer is on: rows exist and its seconds left are not below 0.
  bool IsJobChangeGiftShow() const;
  // The two ids worn of a FASHION_TYPE kind (low and high 16 bits of its attribute); (0, 0)
  // for a kind without an attribute.
  std::pair<int, int> GetWearIdByType(int fashion_type) const;
  // 1 when equipment position k (0 to 7) is unlocked, bit k of PROP_ACTOR_EQUIP_UNLOCK; 0
  // otherwise and for any other k.
  int IsOpenEqByType(int k) const;
  // Bit `post` of ACTOR_SOCIAL_MASK.
  bool IsSocialMask(int post) const;
  // The profession; a first profession that changed jobs counts as the fourth.
  int GetJob() const;
  bool IsMyJob(int job) const;
  // Whether the role's level reaches a level condition.
  bool IsEnoughLevelZhuan(int level) const;
  static std::string GetLevelString(int level);

  // The money kind's name and icon path; empty, with one log line, for a type without a row.
  static std::string GetMoneyNameByRewardType(int award_type);
  static std::string GetMoneyTypeIconByAwarType(int award_type);
  // The virtual item that shows the money kind; nothing for a type without one.
  static std::optional<int> GetVirtualItemIdByAwarType(int award_type);
  // The standing animation a window shows for a look of that fashion kind and model; empty for a
  // kind without one (shoes, unknown kinds).
  static AnimPath GetFasionEffectShow(int fashion_type, int model);
  // The OBJ_ATTR key holding the money kind, nothing for one the role does not carry.
  static std::optional<int> GetAttrKey(int award_type);
  // The role's amount of the money kind; 0 for one it does not carry.
  std::int64_t GetMoneyNumByAwarType(int award_type) const;
  // The value of an attribute of that type from its raw magnitude (as packed item lines
  // carry it). The magnitude stands as it is until the per-type conversions are known.
  static double TransBuffValueByType(int type, std::int64_t raw) { return static_cast<double>(raw); }

  // Whole numbers below 100000 as they are; above, in units of ten thousand (and of a hundred
  // million from there), cut to whole units.
  static std::string ToStringByNumber(std::int64_t n);

  // One attribute as a list shows it.
  struct AttrStr {
    int type = 0;
    std::string type_str;   // its name
    std::string value_str;  // its value as the type shows it
    double value = 0;
  };
  // The value as its type shows it: percentages from ten-thousandths ("12.5%"), others as
  // numbers. A type without a row shows the plain number.
  static std::string FormatValueStr(int type, double value);
  // One record per attribute, in list order.
  static std::vector<AttrStr> FormatRoleAttrStr(const std::vector<AttrRecord>& attrs);
  // Rich text, one attribute a line: "name：value" in the given colours.
  static std::string FormatAttrContent(const std::vector<AttrRecord>& attrs, const AttrColours& colours = {});
  // The same with names padded to four wide characters, so the values line up.
  static std::string FormatAttrContent2(const std::vector<AttrRecord>& attrs, const AttrColours& colours = {});
  // Whether the attribute type is shown in the special colour.
  static bool IsSpecialAttrType(int type);
  // One record per type, values summed, in the order the types first appear.
  static std::vector<AttrRecord> ContactRoleAttrs(const std::vector<AttrRecord>& attrs);

  std::int64_t charge_gold_today = 0;       // diamonds recharged today
  std::int64_t real_charge_gold_today = 0;  // of them, bought with money
  std::int64_t consume_gold_today = 0;
  int charge_day = 0;

  // The first job change's state: its task progress, the job it leads to (0 none yet) and
  // when the job-change dungeon's cooldown ends (on Status::NowTime).
  struct JobChangeData {
    int progress = 0;
    int job = 0;
    double fuben_cd = 0;
  };
  const JobChangeData& GetJobChangeData() const { return job_change_; }
  // Stores the data and fires ROLE_JOB_CHANGE_DATA_BACK.
  void SetJobChangeData(const JobChangeData& data);

  // One job-change gift pack, in pack order (its position p from 1).
  struct JobChangeGiftRow {
    int pos = 0;
    int discount = 0;
    int time = 0;  // purchase limit
    int yuanbao = 0;
    std::vector<AwardRecord> awards;
  };
  struct JobChangeGiftState {
    int bought_num = 0;
  };
  // Replaces the rows and the bought counts (states of unlisted packs are dropped) and the
  // offer's end, seconds_left from now.
  void SetJobChangeGiftData(std::vector<JobChangeGiftRow> rows, const std::vector<std::pair<int, int>>& bought,
                            int seconds_left);
  const std::vector<JobChangeGiftRow>& GetJobChangeGiftCfg() const { return gift_rows_; }
  // The record of pack p ({0} for a listed pack never bought); nothing for an unlisted one.
  std::optional<JobChangeGiftState> GetJobChangeOneGiftData(int p) const;
  // Whole seconds left of the offer, rounded up; below 0 once it is over (and before any data).
  int GetJobChangeGiftCd() const;
  // The skills the change teaches and those it takes away, named.
  std::string GetSkillChangeStr(int job) const;

 private:
  std::set<int> tequan_types_;
  JobChangeData job_change_;
  std::vector<JobChangeGiftRow> gift_rows_;
  std::map<int, int> gift_bought_;
  std::optional<double> gift_end_;
  NotifyList<int, std::int64_t, std::int64_t> attr_listeners_;
};
