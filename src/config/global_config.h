#pragma once
// The server-shared constants `GlobalConfig` and rules `GlobalLuaConfig`: named tables of the
// server table files "GlobalConfig" and "GlobalLuaConfig", loaded by the start-up list.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/server_tables.h"
#include "config/table.h"

struct GlobalConfig {
  static constexpr std::string_view kTableName = "GlobalConfig";

  // The constants the client's features read; absent when the table lacks them.
  std::optional<int> saintEquipValidDay;     // open-server day from which saint cells show
  std::optional<int> notDelHonorWeekCombat;  // shown in the weekly honour deduction tip
  std::optional<int> nBookQuestId;           // the daily bounty quest
  std::vector<int> heroTauntTiar;            // taunt values, position 1 at index 0

  // The taunt value at a position counted from 1; nothing outside the list (position 0 too).
  std::optional<int> HeroTauntTiar(std::int64_t position) const;

  // The named table read into the struct; every field absent when the table is missing.
  static GlobalConfig Read();
  // Any constant by name: whole numbers, and real numbers (the "f" + capital names) which also
  // accept a whole number. Nothing when missing or of another type.
  static std::optional<std::int64_t> Int(std::string_view name);
  static std::optional<double> Real(std::string_view name);
};

// Fields of another type are logged and left absent.
void from_json(const nlohmann::json& j, GlobalConfig& out);

struct GlobalLuaConfig {
  static constexpr std::string_view kTableName = "GlobalLuaConfig";

  struct Range {
    int from = 0;
    int to = 0;
  };
  struct LuckCoin {
    int spending = 0;  // spending this much
    int coins = 0;     // earns this many luck coins
  };
  struct HeadTitleCond {
    int needRechargeGold = 0;
    int specialHeadTitleId = 0;
  };
  struct KillDropBand {
    int dropRate = 0;
    int dropValue = 0;
    Range cond;
  };
  struct ReloginProc {
    bool checkGuild = false;
    bool checkOwner = false;
  };
  struct EquipCheck {
    int circle = 0;
    std::vector<ServerAward> awards;
  };

  std::vector<Range> AchieveResetRange;
  std::map<int, std::vector<std::pair<int, int>>> ForbidUseItemBuffGroup;
  std::optional<LuckCoin> consumeAddLuckCoin;
  std::optional<HeadTitleCond> SpecialHeadTitleCond;
  std::vector<KillDropBand> KillDropLucky;  // stored order, highest band first
  std::vector<int> CanCheckPositionMonsters;
  std::map<std::string, int> reloginFuben;  // dungeon kind name -> kind number
  std::vector<ReloginProc> reloginProc;     // element k for kind k
  std::optional<Range> verifyCheckLevRange;
  std::vector<std::array<int, 5>> verifyCheckSceneLst;
  std::vector<EquipCheck> verifyCheckEquipLst;

  static GlobalLuaConfig Read();
};

// A malformed row is skipped with a log line; a malformed field stays empty, logged.
void from_json(const nlohmann::json& j, GlobalLuaConfig& out);
