#pragma once
// Tab 5 of the charge-welfare window: three discount gifts bought in order with real money,
// each claimed after purchase, with a count-down to the server's midnight.
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

struct DiscountGift {
  std::string giftName;  // "策划配置" when the table has none
  std::int64_t diamond = 0;
  int rmb = 0;
  std::vector<AwardRecord> awards;  // today's day-range awards
};

class ChargeAwardPageFive : public TabPage {
 public:
  static constexpr std::string_view kTable = "DiscountGiftConfig";
  static constexpr int kGifts = 3;
  static constexpr int kCellsPerGift = 4;
  static constexpr int kDaySeconds = 86400;

  // What gift n's panel shows with c the next gift to buy (0 before the first message) and s
  // its state.
  struct Show {
    bool bought = false;
    bool buy = false;
    bool buy_grey = false;  // and blocked
    bool get = false;       // with the panel's dot
    bool cond = false;      // the condition text naming gift n - 1
  };
  static Show Rule(int n, int c, int s);
  // Gift n of the table (1-3), nothing outside it.
  static std::optional<DiscountGift> Gift(int n, int open_day);
  // The count-down text at `short_time` seconds past the server's midnight; empty at 0 or less.
  static std::string CountDownText(int short_time);

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override { Refresh(); }
  void DeleteMe() override;

  void Refresh();
  // Buys gift n: refused (nothing paid) unless n is the next gift to buy.
  void OnBuy(int n);
  void OnGet(int n);
  engine::Node* Panel(int n) const;

 private:
  void BuildPanel(int n);
  void CountDown();

  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<engine::Node>> made_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  EventHandle evt_ = 0;
  TimerHandle timer_;
};
