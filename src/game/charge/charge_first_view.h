#pragma once
// The first-charge window: one tier (or the extra reward) at a time, with its day rewards, the
// showcase of the tier's look, a try-on of that look on the player's own role, the claim button,
// the pay rows and the count-down of the extra offer.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/charge/charge_first_data.h"
#include "game/charge/charge_first_render.h"
#include "game/charge/charge_first_window.h"
#include "game/common/number_bar.h"
#include "game/common/tabbar.h"
#include "runtime/timer_quest.h"

namespace engine {
class AnimSprite;
}
class RoleDisplay;

class ChargeFirstView : public ChargeFirstWindow {
 public:
  static constexpr int kCells = 4;
  static constexpr int kDays = 3;
  static constexpr std::int64_t kSecondRowDiamonds = 500;
  static constexpr int kRow1Yuan[5] = {500, 200, 98, 18, 10};
  static constexpr int kRow2Yuan[3] = {500, 200, 98};

  ChargeFirstView();
  ~ChargeFirstView() override;

  int GetListIndex() const { return list_index; }
  int GetAwardIndex() const { return award_index; }
  // Tier choice: a fully fetched tier (or extra reward) is ignored.
  void OnFirstChangeSclectCallBack(int tier);
  void SelectTabCallback(int day);
  void ChargeFirstMoney();
  void OneFashionLook();
  void AllFashionLook();
  void FlushLimitChargeCd();
  void DataEvt();
  ChargeFirstRender* GetTierButton(int tier) const;
  engine::AnimSprite* GetShowcase() const { return showcase_.get(); }
  RoleDisplay* GetRoleDisplay() const { return display_.get(); }
  Tabbar* GetDayBar() const { return day_bar_.get(); }
  // The day text's count, or nothing when day_text is hidden.
  static std::optional<int> DayLimitDays(int day, const std::vector<int>& days, int change);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void CheckShowIndex();
  void CloseTabGap();
  void ResetDisplay();
  void WearLook(const ChargeFirstReward& reward);
  void PlayShowcase(int tier);
  int DayState(int tier, int day) const;

  int list_index = 1;
  int award_index = 1;
  std::optional<int> first_nex_index;
  std::map<int, engine::RefPtr<ChargeFirstRender>> btns_t;
  std::unique_ptr<TabbarTwo> day_bar_;
  engine::RefPtr<engine::AnimSprite> showcase_;
  std::unique_ptr<RoleDisplay> display_;
  engine::RefPtr<NumberBar> money_bar_;
  TimerHandle cd_timer_;
  bool gap_closed_ = false;
  bool extra_ended_ = false;
};
