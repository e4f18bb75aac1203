#pragma once
// The recharge shop's model: the packs of the platform and channel, the rebate entries of the
// packs and the server's rebate records, the recharge tier that names the tip.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct RechargePack {
  int number = 0;  // the pack's key in its table
  int id = 0;
  int rmb = 0;  // whole yuan; 0 when the table gives none
  int yb = 0;
  int icon = 0;
  int clientShow = 0;  // 2: listed only below server 1500
};

struct ChargeRebateCfg {
  int id = 0;
  int count = 0;
  int times = 0;
  int addyuanbao = 0;
  std::vector<AwardRecord> limitTimeAward;
};

struct ChargeRebateRecord {
  int id = 0;
  int reward_times = 0;
  int limited_time_state = 0;  // 0 while the limited-time award is open
};

struct RechargeTier {
  std::int64_t totalCharge = 0;  // lifetime diamonds that reach the tier
  std::vector<AwardRecord> awards;
  std::optional<int> toVip;
};

class ChargePlatFormData : public Singleton<ChargePlatFormData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargePlatFormData]:Attempt to create singleton twice!";
  static constexpr int kLowServerLimit = 1500;  // clientShow 2 lists a pack only below this server

  ChargePlatFormData();

  // Windows, Android: 1; Mac, iPhone, iPad: 2; anything else counts as 1.
  static int PlatformType(std::string_view platform);

  std::vector<RechargePack> GetRechargeCfg() const;
  std::optional<ChargeRebateCfg> GetChargeRebateCfg(int pack_id) const;
  int GetRebateNum(int pack_id) const;
  std::optional<ChargeRebateRecord> GetChargeData(int pack_id) const;
  // The first tier from the fourth on whose totalCharge lies above the lifetime diamonds.
  std::optional<RechargeTier> GetChargeTipCfg(std::int64_t lifetime) const;
  static std::vector<RechargeTier> ReadTiers();

  void GetChangeRebate(std::vector<ChargeRebateRecord> records) { charge_rebate_data = std::move(records); }
  void GetCanExtractNum(int num) { rxtract_yuanbao = num; }

  std::vector<ChargeRebateRecord> charge_rebate_data;
  std::optional<int> rxtract_yuanbao;
  int total_cfg_cnt = 0;
};
