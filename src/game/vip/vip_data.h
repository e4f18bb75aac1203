#pragma once
// VIP levels and privilege cards as far as other windows read them: a level's privilege values
// ("VipConfig", ours) and a card's privilege values ("VipConcCfg").
#include <map>
#include <optional>
#include <string_view>

class VipData {
 public:
  static constexpr std::string_view kVipTable = "VipConfig";
  static constexpr std::string_view kCardTable = "VipConcCfg";
  // Privilege cards of VipConcCfg.Vips, counted from 1.
  static constexpr int kBronzeCard = 1;
  static constexpr int kSilverCard = 2;
  static constexpr int kGoldCard = 3;

  struct VipCfg {
    int level = 0;
    std::map<int, int> privValue;  // privilege index -> value
  };
  // The entry of a VIP level; nothing (one log line) for a level the table does not hold.
  static std::optional<VipCfg> GetVipCfg(int level);
  // Privilege `index` of card `card`; 0 when the table holds none.
  static int GetCardPrivilege(int card, int index);
  // The extra uses a privilege grants a feature; no privilege grants any yet.
  static int GetPrivellegeAddCount(int /*privilege*/, int /*kind*/) { return 0; }
};
