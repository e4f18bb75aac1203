#pragma once
// What other features read of the daily activities: the common teleport rows and the opening
// queries of the HUD. The activity list is not mirrored yet, so the opening queries answer nothing.
#include <array>
#include <optional>
#include <string>

#include "runtime/singleton_slot.h"

struct CommonTeleCfg {
  int id = 0;
  int sceneId = 0;
  int x = 0;
  int y = 0;
  int openNpc = 0;
  // {open-link id, tab, sub-index, second sub-index}; a link id above 0 opens a window.
  std::array<int, 4> openWin{};
};

// An activity as the HUD's opening queries give it.
struct ActivityOpenRecord {
  int act_id = 0;
  int icon = 0;  // activity picture number
  std::string act_name;
  std::string act_timeDesc{};  // rich text of the opening times
  int is_open = 0;             // 1 while one of today's open periods runs
};

// Daily activities the HUD tells apart.
inline constexpr int ACTIVITY_DEFINE_BOSS_ATTACK = 5;
inline constexpr int ACTIVITY_DEFINE_SKYPALACE_BLESS = 27;
inline constexpr int ACTIVITY_DEFINE_CROSS_BOSS_ATTACK = 38;
inline constexpr int ACTIVITY_DEFINE_CROSS_PATROL_BOSS = 39;

struct ActivityOpenInfo {
  ActivityOpenRecord record;
  std::optional<int> seconds;  // until it starts; absent while it runs
  bool is_open = false;
};

class ActivityData : public Singleton<ActivityData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ActivityData] attempt to create singleton twice!";

  // The row of `CommonTeleportCfg` for that id; nothing (logged once) without one.
  static std::optional<CommonTeleCfg> GetCommonTeleCfg(int tele_id);
  // Whether the teleport entry links a window; nothing for an id without an entry.
  static std::optional<bool> IsSwitchToOtherView(int tele_id);

  // The first cross-server activity open now or starting within 300 s.
  std::optional<ActivityOpenInfo> GetCrossSerActOpenInfo() const { return std::nullopt; }
  // The reminded daily activity about to open (within 180 s) or open now.
  std::optional<ActivityOpenInfo> GetActOpenStateInfo() const { return act_open_state_; }
  // Until the activity list is mirrored, its owner hands the answer in.
  void SetActOpenStateInfo(std::optional<ActivityOpenInfo> info) { act_open_state_ = std::move(info); }
  // The first record of list `list` (1 daily, 2 remind, 3 cross-server) with that id; nothing
  // for an absent list or an unknown id.
  const ActivityOpenRecord* GetActCfgByTypeAndId(int list, int act_id) const;
  // Seconds since midnight on the server clock (the device clock without a time service).
  static int GetNowShortTime();

 private:
  std::optional<ActivityOpenInfo> act_open_state_;
};
