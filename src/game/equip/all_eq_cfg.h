#pragma once
// The equipment slot table "AllEqCfg" (defined by "scripts/config/client/equip/all_eq_cfg"):
// which slots exist, the item type each takes, pairs and suit families, the panel lists; read
// once per run of the game layer, with the lookups derived from it.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct EqPosRow {
  int hand_pos = 0;  // 1 for the second slot of a pair
  int itemType = 0;
  int taoZhuanType = 0;  // suit family
};

struct AllEqTable {
  bool loaded = false;
  std::map<int, EqPosRow> eqPos;
  std::map<int, std::vector<int>> taoZhuanEqPos;
  std::map<std::string, std::vector<int>, std::less<>> role_eq_pos;  // "roleEqPos" … "roleEqPos9"
  std::set<int> specialRingEqPosMap;
  std::map<int, int> roleNormalToGod;
  std::map<int, int> roleGodToNormal;  // built at load
  std::set<int> cannotTakeOffEqpType;
  std::set<int> godEqpType;
  std::map<int, int> HunJiEqTypeByOpenPos;
  std::vector<int> equipForgeType;
  std::map<int, int> EqPosToMinEqpIdMap;
  // Item type -> its slots in ascending order, built at load.
  std::map<int, std::vector<int>> AllEqItemTypeToPos;
};

namespace AllEqCfg {
inline constexpr std::string_view kPath = "scripts/config/client/equip/all_eq_cfg";
// The table of this run; empty (logged once) when the start-up list did not define it.
const AllEqTable& Get();
// Appends every slot to its item type's list.
void AddEqItemTypeToPos(AllEqTable& t);
// Reads the named table documents into `t`; a malformed row is skipped with a log line.
void Read(AllEqTable& t);
}  // namespace AllEqCfg
