#pragma once
// The function notices' table and the state of one entry: reached by level, circle and open-server
// day, and its first achievement done, claimable or fetched.
#include <optional>
#include <string>
#include <vector>

#include "game/achieve/achieve_data.h"

struct FuncNoteCfg {
  int id = 0;
  int open_level = 0;
  int open_circle = 0;
  std::optional<int> openDay;  // 1 when absent
  int icon = 0;
  int funcPic = 0;
  std::string desc;
  std::string desc2;
  int teleId = 0;
  std::vector<int> achieve;
  int saveIndex = 0;
  int type = 0;
  int isMap = 0;
  int isShowOpenEff = 0;
  std::string targetBtn;
  std::optional<std::string> mainui_desc;
};

// What the HUD icon and the notice window show next.
struct FuncNoteTipRecord {
  std::optional<FuncNoteCfg> config;
  bool isEnd = true;
  bool haveSoonOpen = true;
  bool isShowRedPos = false;
};

// The first achievement of an entry as the notices read it.
struct FuncNoteAchieveState {
  AchieveAwardState award;
  std::optional<AchieveConfig> config;
  int progress = 0;
  int need = 0;
  bool done = false;       // finished, or the progress reached the need
  bool claimable = false;  // done, not fetched, with an award to fetch
};

class FuncNoteData {
 public:
  // ClientFuncNoteCfg in table order; malformed rows are skipped (logged once).
  static std::vector<FuncNoteCfg> GetFuncNoteCfg();
  static bool IsReached(const FuncNoteCfg& cfg);
  // Nothing for an entry without achievements.
  static std::optional<FuncNoteAchieveState> GetAchieveState(const FuncNoteCfg& cfg);
  static FuncNoteTipRecord GetNowFuncNoteTipData();
  // The level tip of ClientLevelTipCfg.
  static std::optional<std::string> GetLevelTip(int level);
  // "icon_05_img": the HUD picture of a function icon.
  static std::string IconName(int icon, std::string_view suffix);
};
