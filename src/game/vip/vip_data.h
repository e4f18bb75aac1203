#pragma once
// VIP levels and privilege cards as far as other windows read them: a level's privilege values
// ("VipConfig", ours) and a card's privilege values ("VipConcCfg").
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "runtime/singleton_slot.h"

// Whether a VIP level's reward has been taken.
namespace VIP_FETCH_STATE {
inline constexpr int NOT_FETCH = 0;
inline constexpr int FETCHED = 1;
}  // namespace VIP_FETCH_STATE

class VipData : public Singleton<VipData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[VipData]:Attempt to create singleton twice!";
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

  // The reward state of a VIP level: `bool_get` a VIP_FETCH_STATE; nothing for a level without
  // one.
  struct VipReceiveState {
    int bool_get = VIP_FETCH_STATE::NOT_FETCH;
  };
  const VipReceiveState* GetVipReceiveStateInfo(int level) const {
    auto it = receive_states_.find(level);
    return it == receive_states_.end() ? nullptr : &it->second;
  }
  void SetVipReceiveStates(std::map<int, VipReceiveState> states) { receive_states_ = std::move(states); }

 private:
  std::map<int, VipReceiveState> receive_states_;
};
