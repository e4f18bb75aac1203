#pragma once
// The divine gift: the draws left and the last draw's buff from the server. Which of the nine
// buffs the role holds, and which are doubled, live in two of the main role's attributes (held:
// bit i - 1 of the gift flag; doubled: bit i of the ride-expiry flag word), read afresh.
#include <optional>
#include <vector>

#include "game/common/common_data_manager.h"
#include "runtime/singleton_slot.h"

class SCGodGiftInfoBack;
class SCGodGiftResultBack;

class GodGiftData : public Singleton<GodGiftData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GodGiftData]:Attempt to create singleton twice!";
  static constexpr int kBuffs = 9;

  bool GetIsHaveGodGiftBuffState(int bit) const;
  bool GetIsDoubleGodGiftBuffState(int bit) const;
  // While the role holds fewer buffs than the table's maximum.
  bool IsShowGodGiftIcon() const;
  void SetGodGiftRestTime(const SCGodGiftInfoBack& msg);
  int GetGodGiftRestTime() const { return rest_time_.value_or(0); }
  void SetGodGiftResult(const SCGodGiftResultBack& msg);
  int GetGodGiftResult() const { return result_id_.value_or(0); }

  // Whether the draw window's cells read each buff's state afresh (true) or keep the one they
  // remembered (a draw is under way).
  bool can_update_state = true;

 private:
  std::optional<int> rest_time_;
  std::optional<int> result_id_;
};

// The fields of "GodGiftConfig" read here; 0 where the table has none.
struct GodGiftConfigView {
  int maxBuffNum = 0;
  int goldNum = 0;
  std::vector<int> doubleDay;
};
const GodGiftConfigView& GetGodGiftConfig();

// A copy of buff i's attribute row of "attr/GiftAttrsConfig" (1 to 9), the caller's to change;
// nothing when the table or the row is missing.
// The server table of the buffs' attribute rows.
inline constexpr std::string_view kGiftAttrsTable = "attr/GiftAttrsConfig";
std::optional<std::vector<CfgAttr>> GetGiftAttrsCfg(int buff);
