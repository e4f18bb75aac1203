#pragma once
// Tab 2 of the charge-welfare window: the daily recharge gift, the charge-day awards (sub-page
// 1) and the cumulative-recharge awards (sub-page 2), with the super-VIP adverts. Showing the tab
// lands on the cumulative list; the invitation tip names the sub-page that has something to claim.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "game/charge_award/charge_award_tables.h"
#include "game/charge_award/charge_award_two_cells.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class ChargeAwardPageTwo : public TabPage {
 public:
  static constexpr double kCellSpace = -40;
  static constexpr double kBtnSpace = -30;
  static constexpr double kScrollDelay = 0.1;
  // Charge days up to which the list stops at 31 days.
  static constexpr int kShortList = 31;

  // What the page draws beyond the lists and the daily gift; the older single-page window has
  // none of it.
  struct Options {
    bool short_list = true;   // the charge-day list stops at 31 days while the role has fewer
    bool adverts = true;      // the super-VIP adverts
    bool daily_limit = true;  // the daily recharge a charge day asks
    bool pay_closes = true;   // the pay button closes the window it opens the shop over
  };
  ChargeAwardPageTwo() = default;
  explicit ChargeAwardPageTwo(Options options) : options_(options) {}

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void SelectSubPage(int sub_page);
  // On a claim state change: the list, its position, the daily gift and the sub-page dots.
  void DataRefresh();
  int GetPageIndex() const { return pageIndex; }
  const std::vector<CumulativeRow>& GetTotalData() const { return totalData; }
  ListView* GetDayList() const { return day_list_.get(); }
  ListView* GetCumulativeList() const { return cum_list_.get(); }
  ListView* GetBtnList() const { return btn_list_.get(); }
  NumberBar* GetFigureBar() const { return figure_bar_.get(); }
  NumberBar* GetLimitBar() const { return limit_bar_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetGiftCells() const { return gift_cells_; }
  bool IsScrollPending() const { return scroll_.Active(); }

  // The charge-day rows shown at that charge-day count; every award without the short list.
  static std::vector<ChargeDayRow> ChargeDayRows(const std::vector<charge_award::ChargeDayAward>& all, int charge_day,
                                                 bool short_list = true);
  // The position of the first unclaimed charge-day award, 1 when all are claimed.
  static int FirstUnclaimedDay(const std::vector<charge_award::ChargeDayAward>& all);
  // A daily limit in diamonds as hundredths of a yuan; 0 (logged) without an exchange rate.
  static std::int64_t LimitHundredths(std::int64_t diamonds);
  // The open-server day and the lifetime recharge the super-VIP adverts need are reached.
  static bool SuperVipAdverts();
  // dailyAwards[1] while the bag can still grow, dailyAwards[2] once it has every cell.
  static std::vector<AwardRecord> DailyGiftAwards();

 private:
  void FillList();
  void ListPosition();
  void DailyGiftButtons();
  void PlaceFigure();
  void ScrollLater(ListView* list, int row);

  Options options_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> btn_list_;
  std::unique_ptr<ListView> day_list_;
  std::unique_ptr<ListView> cum_list_;
  engine::RefPtr<NumberBar> figure_bar_;
  engine::RefPtr<NumberBar> limit_bar_;
  std::vector<engine::RefPtr<BaseCell>> gift_cells_;
  EventHandle gift_evt_ = 0;
  EventHandle first_evt_ = 0;
  TimerHandle scroll_;
  int pageIndex = 2;
  std::vector<CumulativeRow> totalData;
};
