#pragma once
// The client's copy of the gem sockets (five per body slot, kept by slot position whatever is
// worn there) and the lookups built from the gem tables: which gems fit a socket, what a gem
// composes into and what a socketed gem upgrades into.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

// The unlock row of a body slot: its sockets open at this rebirth circle and level.
struct GemOpenCond {
  int circle = 0;
  int level = 0;
};

// A compose row of group 8, index 1: `need` gems of `consume_id` make one `award_id`.
struct GemComposeCfg {
  int consume_id = 0;
  int need = 0;       // gems per result; 0 composes nothing
  int unit_gold = 0;  // gold per missing gem
  AwardRecord award;  // the resulting gem
  int compose_type = 8;
  int compose_index = 1;
  int item_index = 0;  // the row's place in the list, from 1
};

// An upgrade row: the socketed gem `id` takes `need` more of itself from the bag and becomes
// `up_item_id`.
struct GemUpgradeCfg {
  int id = 0;
  int need = 0;
  int gold = 0;  // per missing gem
  int up_item_id = 0;
};

struct GemSuitCfg {
  int suitId = 0;
  int count = 0;  // socketed gems of the level or above that the row asks
  std::vector<AttrRecord> attrs;
};

class GemstoneData : public Singleton<GemstoneData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GemstoneData] Attemp to create a singleton twice !";
  static constexpr std::string_view kTable = "DiamondConfig";
  static constexpr std::string_view kComposeTable = "EquipSynthesisConfig";
  static constexpr int kSockets = 5;
  static constexpr int kComposeGroup = 8;
  static constexpr int kComposeIndex = 1;

  void InitConfig();

  const GemComposeCfg* GetComposeConfig(int gem_id) const;
  const GemUpgradeCfg* GetUpGradeConfig(int gem_id) const;
  bool CheckIsMyPosGemstone(int socket, int gem_id) const;

  void UpdataRoleData(std::map<int, SingleEquipDiaMondData> map) { role_gemstone_ = std::move(map); }
  void UpdataTakeOnGemstone(const SingleEquipDiaMondData& rec) { role_gemstone_[rec.equipment_slots_pos] = rec; }
  void UpdataTakeOffGemstone(const SingleEquipDiaMondData& rec) { UpdataTakeOnGemstone(rec); }

  // The slot's record; one whose sockets all read 0 when the server sent none.
  SingleEquipDiaMondData GetGemstoneByEqPos(int slot) const;
  const std::map<int, SingleEquipDiaMondData>& GetAllGemstone() const { return role_gemstone_; }
  // The suit rows by level, lowest first.
  std::vector<GemSuitCfg> GetConfig() const;
  // One line per suit row: its level, the socketed gems reaching it and the count it asks.
  std::string GetTaoZhuangText() const;
  // (n >= count, n): n sockets of every body slot hold a gem of level `level` or above.
  std::pair<bool, int> CheckGemstone(int level, int count) const;

  // The slot's unlock row; nothing for a slot without one.
  static std::optional<GemOpenCond> GetOpenCond(int slot);
  // Whether the main role reaches the slot's unlock row.
  static bool IsSlotOpen(int slot);
  // The least tier of the worn item for a gem of that level in the socket; nothing without a
  // row (or before InitConfig).
  std::optional<int> GetTierCond(int gem_level, int socket) const;
  // The better-gem test: the gem fits the socket, an item is worn and its tier allows the gem,
  // and the socket's gem id (`current`) is smaller.
  bool IsBetterGem(const ItemDataWrapper& gem, int socket, int current, const ItemDataWrapper* worn) const;
  // Gem id of a socket 1..5; 0 for an empty or unknown socket.
  static int SocketGem(const SingleEquipDiaMondData& rec, int socket);
  static void SetSocketGem(SingleEquipDiaMondData& rec, int socket, int gem_id);

 private:
  std::map<int, SingleEquipDiaMondData> role_gemstone_;
  std::map<int, GemUpgradeCfg> all_upgrade_gemstone_;
  std::map<int, GemComposeCfg> all_compose_gemstone_;
  std::map<int, std::set<int>> all_gemstone_;     // socket -> gem ids that fit it
  std::map<std::pair<int, int>, int> tier_cond_;  // (gem level, socket) -> least tier
};
