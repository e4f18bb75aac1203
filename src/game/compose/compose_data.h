#pragma once
// The compose tracks' model: each track's step and star once the server sent them, the
// progress bars, activated attributes, awakening flags and the god-pot layers (forge types
// 17-26 of the slot forge), with the lookups in the growth-track tables.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/equip_forge/slot_forge_report.h"
#include "game/role/role_data.h"
#include "runtime/singleton_slot.h"

// One attribute of a level's list; `add` marks the share that only counts with the awakening.
struct ComposeAttr {
  int type = 0;
  std::int64_t value = 0;
  bool add = false;
  std::int64_t show_value = 0;  // the figure a page prints instead of `value`, where it does
  bool operator==(const ComposeAttr&) const = default;
};
using ComposeAttrList = std::vector<ComposeAttr>;

struct ComposeTrackState {
  int step = 0;
  int star = 0;
  bool operator==(const ComposeTrackState&) const = default;
};

// One cost: type 0 (or below) an item counted in the bag, a positive type a money kind.
struct ComposeConsume {
  int type = 0;
  int id = 0;
  std::int64_t count = 0;
};

// The raise out of one (step, star), or a step's activation.
struct ComposeStarCfg {
  std::vector<ComposeConsume> consumes;
  std::optional<std::pair<int, int>> circle_level;  // {rebirth circle, level}
  std::optional<std::pair<int, int>> skill;         // {skill id, level}, on star 1 of a step
  std::optional<std::int64_t> max_value;            // valueUpgrade.maxValue
  std::vector<ComposeConsume> oneKeyConsumes{};     // the sure raise; the second is its money part
  std::optional<std::int64_t> showRate{};           // success rate in hundredths of a per cent
};

struct ComposeStepCfg {
  std::optional<ComposeStarCfg> active;
  std::vector<ComposeStarCfg> stars;  // star n at n - 1
  std::string icon, icon2, name, name2;
  int effect = 0;
  int bgquality = 0;
  int iconeffect = 0;
};

// One level of a god-pot position.
struct GodPotLevelCfg {
  std::vector<ComposeConsume> consumes;
  bool has_cond = false;
  std::optional<int> furnace_star;                        // a level tracks 5-8 must have
  std::optional<std::array<int, 3>> super_furnace_level;  // {layer, position, level}
  int itemid = 0;
};

// A god-pot level's conditions: a level tracks 5-8 must have, and a level of an earlier layer.
struct GodPotCond {
  std::optional<int> furnace_star;
  std::optional<std::array<int, 3>> super_furnace_level;  // {layer, position, level}
};

struct GodPotTopRecord {
  int layer = 1;
  int level = 0;
  int type = 0;  // forge type
  bool operator==(const GodPotTopRecord&) const = default;
};

// Whether a layer is open, and its two conditions; without conditions only `open` (false).
struct GodPotOpen {
  bool open = false;
  std::optional<bool> compose_cond;
  std::optional<bool> prev_layer_cond;
};

struct ComposeSkillInfo {
  int star = 1;
  int index = 0;  // the skill level the step grants
  int step = 0;
  int skill_id = 0;
  bool operator==(const ComposeSkillInfo&) const = default;
};

struct ActivateAttrRecord {
  int key = 0;
  int lv = 0;
};

struct SecretSwordAward {
  int level = 0;
  int state = 0;
};

// One step of a furnace track (EquipFurnaceCfg): the step's item, its picture and the raise costs
// by star (star n at n - 1, each a consume list whose first record is the points needed).
struct FurnaceStepCfg {
  int itemId = 0;
  std::optional<int> icon;
  std::vector<std::vector<ComposeConsume>> upgradeConsumes;
};

// Compose tracks that wear an item of their own.
namespace ComposeType {
inline constexpr int XunZhang = 5;  // the medal
}  // namespace ComposeType

class ComposeData : public Singleton<ComposeData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeData]:Attempt to create singleton twice!";
  // The compose track types; entry n is n.
  static constexpr std::array<int, 16> Type = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  static constexpr int GodPotLayMax = 5;

  ComposeData();

  // --- tracks' per-type tables ---
  static int GetMaxStarByType(int type);
  // The main-role attribute holding the track's currency; nothing for tracks without one.
  static std::optional<int> TypeToObjAttr(int type);
  // The cost attribute of tracks 5-8 and 14 -> that track's reminder.
  static std::optional<std::string_view> ObjAttrToRemindName(int attr);
  static std::optional<int> WayType(int type);
  static std::optional<int> TypeToFastShopType(int type);
  static std::optional<int> Skill(int type);
  static std::optional<int> GodPotTypeToLay(int forge_type);
  static std::optional<int> GodPotLayToType(int layer);

  // --- writers ---
  // The server's tracks overwrite the stored ones; tracks it does not carry keep theirs. The
  // first message, even an empty one, makes every track read (0, 0).
  void SetComposeData(const std::map<int, ComposeTrackState>& data_list);
  void SetComposeData(int type, ComposeTrackState state) {
    SetComposeData(std::map<int, ComposeTrackState>{{type, state}});
  }
  void SetComposeBarData(std::optional<int> type, std::int64_t progress);
  void SetActivateAttrsData(const std::map<int, ActivateAttrRecord>& records);
  // Keeps forge types 17-26 as god-pot layers (entry key = position), records the rises and
  // fires GODPOT_UPGRADE; other types change nothing.
  void SetGodPotData(const SlotForgeReport& report);
  void SetDoubleKnifeAdvertsTips(int n) { double_knife_adverts_ = n; }
  void SetSecretSwordAwardData(const SecretSwordAward& record) { secret_sword_ = record; }
  void CleanGodPotNowUpdateInfo() { godpot_rise_.clear(); }

  // --- track reads ---
  // Nothing before the first track data arrived; then the track's state, (0, 0) for a track
  // the server has not sent.
  std::optional<ComposeTrackState> GetComposeDataByType(int type) const;
  std::optional<std::int64_t> GetComposeBarDataByType(int type) const;
  std::optional<ActivateAttrRecord> GetActivateAttrsData(int key) const;
  // Bit `bit` of ACTOR_RIDE_EXPIRED_TIME.
  static bool GetIsDoubleAttrByComposeType(int bit);
  int GetComposeStepStarToLv(int type) const;
  static std::pair<int, int> GetComposeLvToStepStar(int type, int level);
  static int StepStarToLv(int type, int step, int star);
  // The double-knife adverts run on open-server days 5 to 14.
  static bool IsShowDoubleKnifeAdvertsIcon();
  int GetDoubleKnifeAdvertsTips() const { return double_knife_adverts_; }
  const SecretSwordAward& GetSecretSwordAwardData() const { return secret_sword_; }
  // Neither the long-shield data nor the secret-sword award table exists on this client.
  static std::optional<int> GetLongDunData(int) { return std::nullopt; }
  static std::optional<SecretSwordAward> GetSecretSwordAwardCfg() { return std::nullopt; }

  // --- table lookups; nothing (one log line) when any level of the path is missing ---
  static std::vector<ComposeStepCfg> GetComposeCfg(int type);
  static std::optional<ComposeStepCfg> GetComposeStepCfg(int type, int step);
  static std::optional<ComposeStarCfg> GetComposeActiveCfg(int type, int step);
  static std::optional<ComposeStarCfg> GetComposeUpCfg(int type, int step, int star);
  static std::optional<ComposeAttrList> GetLvPropertyCfg(int type, int step, int star);
  static std::optional<ComposeAttrList> GetComposeLvPropertyAttrStrList(int type, int step, int star) {
    return GetLvPropertyCfg(type, step, star);
  }
  // The track's attribute list at that step and star; empty without a row.
  static ComposeAttrList GetLvPropertyAttrs(int type, int step, int star);
  static std::vector<RoleData::AttrStr> GetLvPropertyAttrStrList(int type, int step, int star);
  // {current, next}: the step read is at least 1; next is star + 1, or star 1 of the next step.
  static std::pair<std::optional<ComposeAttrList>, std::optional<ComposeAttrList>> GetLvPropertyShowAttrList(int type,
                                                                                                             int step,
                                                                                                             int star);
  static bool IsLvFull(int type, int step, int star);
  static std::optional<ComposeAttrList> GetComposeJueXingAttrCfg(int key);
  static std::optional<ComposeAttrList> GetActivateAttrsCfg(int key, int level);
  static bool IsFull(int type, int step, int star);
  // Skill id -> the steps whose star 1 grants a level of it (tracks 7, 8, 16).
  static void InitSkillInfo();
  static const std::map<int, std::vector<ComposeSkillInfo>>& GetSkillInfo();

  // --- god-pot tables ---
  // Position -> its levels, for the positions the layer's table has; nothing without the table.
  static std::optional<std::map<int, std::vector<GodPotLevelCfg>>> GetGodPotUpgradeAllCfg(int forge_type);
  static std::optional<std::vector<GodPotLevelCfg>> GetGodPotOnePosUpCfg(int forge_type, int pos);
  static std::optional<GodPotLevelCfg> GetGodPotUpOneLvCfg(int forge_type, int pos, int lv);
  static std::optional<std::vector<ComposeConsume>> GetGodPotConsumesCfg(int forge_type, int pos, int lv);
  static std::optional<GodPotCond> GetGodPotUpLvCondsCfg(int forge_type, int pos, int lv);
  // Position -> level -> attributes of a layer; nothing without the table.
  static std::optional<std::map<int, std::map<int, ComposeAttrList>>> GetGodPotOneTypeTotalAttr(int forge_type);
  static std::optional<ComposeAttrList> GetGodPotOneTypeOnePosOneLvAttr(int forge_type, int pos, int lv);
  // Level -> suit attributes of a layer; nothing without the layer's entry.
  static std::optional<std::map<int, ComposeAttrList>> GetGodPotOneTypeSuitTotalAttr(int layer);
  static std::optional<ComposeAttrList> GetGodPotOneTypeOneLvSuitAttr(int layer, int lv);
  // Whether the item has a row in the god pot's batch-recycle table.
  static bool IsGodPotDecomposeItem(int item_id);

  // --- furnace tracks (the medal) ---
  // The rows of a furnace type by step (row n at n - 1); empty for a type without rows.
  static std::vector<FurnaceStepCfg> GetFurnaceCfg(int furnace_type);
  // The step table of an item kind's track; empty for a kind without one.
  static std::vector<FurnaceStepCfg> GetConfigByType(int item_kind);
  // The worn item kind of a compose type; nothing for a type that wears none.
  static std::optional<int> GetItemTypeByComposeType(int compose_type);
  // The equipment slot of a compose type's item.
  static std::optional<int> ComposeTypeToEquipGridIndex(int compose_type);
  // Step and star of a compose level, ten stars a step; (0, 0) at level 0 or below.
  static std::pair<int, int> GetStepStar(int level);
  // The three-talent positions climb one step per level.
  static std::pair<int, int> GetThreeTalentStepStar(int level);
  // No item kind of these tables is a three-talent position.
  static constexpr int kThreeTalentPosItemType = -1;

  // --- god pot (instance) ---
  const std::map<int, SlotForgeEntry>* GetGodPotDataByType(int forge_type) const;
  std::optional<SlotForgeEntry> GetGodPotOnePosDataByType(int forge_type, int pos) const;
  const std::map<int, int>& GetGodPotNowUpdateInfo() const { return godpot_rise_; }
  const std::array<GodPotTopRecord, 4>& GetGodPotNowTopData() const { return godpot_top_; }
  bool IsGodPotUpgradeItem(int item_id) const { return godpot_items_.contains(item_id); }
  // All four positions stored, each at the top of the levels the table gives it.
  bool IsGodPotOneTypeAllTop(int forge_type) const;
  GodPotOpen CheckGodPotOneTypeOpen(int forge_type) const;
  bool CheckGodPotOnePosCanUpLv(int forge_type, int pos, int lv) const;
  int GetGodPotUpgradeRemind() const;
  int GetGodPotDecomposeRemind() const;

 private:
  bool ComposeCondMet(std::optional<int> furnace_star) const;
  bool PrevLayerCondMet(const std::optional<std::array<int, 3>>& super) const;
  void SetGodPotNowTopData();

  std::map<int, ComposeTrackState> tracks_;
  bool has_data_ = false;
  std::map<int, std::int64_t> bars_;
  std::map<int, ActivateAttrRecord> activate_attrs_;
  std::map<int, std::map<int, SlotForgeEntry>> god_pot_;
  std::map<int, int> godpot_rise_;
  std::array<GodPotTopRecord, 4> godpot_top_{GodPotTopRecord{1, 0, 0}, GodPotTopRecord{1, 0, 0},
                                             GodPotTopRecord{1, 0, 0}, GodPotTopRecord{1, 0, 0}};
  std::set<int> godpot_items_;
  int double_knife_adverts_ = 1;
  SecretSwordAward secret_sword_;
};
