#pragma once
// The draw tab: the prizes on offer (a showcase, or the server-wide pool in the opening days),
// three draw buttons with their costs, the result panel and the sub-tabs of rewards, gift
// pack, maps and records.
#include <map>
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_grid.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/view_ptr.h"
#include "game/explore/explore_event_type.h"
#include "game/explore/explore_renders.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class Alert;
class BaseCell;

class ExploreTreasurePage : public TabPage {
 public:
  static constexpr int kShowCells = 17;
  static constexpr int kPoolCells = 12;
  static constexpr double kCarouselSeconds = 8;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OpenCallBack();
  void SetTabRemind(int sub_tab, bool on);

  // Draw option 1..3: enough keys send at once, otherwise the gold confirmation.
  void OnClickDig(int option);
  void OnAwardItemCallBack(const std::vector<ExploreAwardItem>& awards);
  void OnCloseSettleLayout();
  void ClosePrettyAward();
  void OnGiftBagBack();
  void SelectSubTab(int sub_tab);
  void FlushTime();
  void OnHelp();
  void OnGailv();
  void SetExploreTimeAwardInfo();
  void OnFetchExploreTimeAward();
  void OpenPreViewAwards();
  void ClosePreViewAwards();
  void UpdataRecycleItem();
  void AutoScrollGird();
  void OnPageChangeCallBack();
  // Nothing calls these three.
  void PlayGetAwardEffec();
  // The again-buttons (where the layout has them) and touches on the result grid.
  void SetAgainBtnEnabled(bool on);
  bool IsAgainPending() const { return again_timer_.Active(); }
  bool IsRevealScrollPending() const { return reveal_scroll_timer_.Active(); }
  void OnExploreAgain(int option);
  void BagRadioHandler(int page);
  void OnEnterMapClick();

  Alert* GetAlert() const { return alert_.get(); }
  bool IsNoLongerTips() const { return no_longer_tips_; }
  int GetSubTab() const { return sub_tabbar_ ? sub_tabbar_->GetCurSelectIndex() : 0; }
  Tabbar* GetSubTabbar() const { return sub_tabbar_.get(); }
  int GetGiftIdx() const { return gift_idx_; }
  bool IsCountdownRunning() const { return cd_timer_.Active(); }
  bool IsCarouselPending() const { return carousel_timer_.Active(); }
  int GetErrTime() const { return err_time_; }
  BaseGrid* GetCarousel() const { return carousel_.get(); }
  BaseGrid* GetResultGrid() const { return result_grid_.get(); }
  ListView* GetMyRecordList() const { return my_records_.get(); }
  ListView* GetWorldRecordList() const { return world_records_.get(); }
  ListView* GetMapList() const { return map_list_.get(); }
  ListView* GetRecycleList() const { return recycle_list_.get(); }
  ListView* GetSevenDayList() const { return seven_list_.get(); }
  ListView* GetPreviewList() const { return preview_list_.get(); }
  OpenGiftBagItem* GetGiftCell() const { return gift_cell_.get(); }
  BaseCell* GetSpecialCell() const { return special_cell_.get(); }
  BaseRender* GetPoolCell(int i) const;
  // The draw options' row of `DmParam`: 3 in the open-server state, else 1.
  static int ParamRow();
  static bool IsGiftDay();

 private:
  void CreateTreasureCell();
  void CreateSubTabbar();
  void CreateRewardWidgets();
  void CreateMapWidgets();
  void InitCostLabel(int row);
  void SetSubTabNames(const char* group);
  void ShowPanels(int sub_tab);
  void FlushRecords();
  void FlushSevenDay();
  void FlushPool();
  void StartCarouselTimer();
  void RemoveEvent();

  XuiBaseView* view_ = nullptr;
  bool is_openserver_state_ = false;
  int gift_idx_ = 1;
  int err_time_ = 0;
  // The pool's end on the server clock, so the count never starts over at midnight.
  std::int64_t cd_end_ = 0;
  bool no_longer_tips_ = false;
  int pending_option_ = 0;
  ViewPtr<Alert> alert_;
  std::unique_ptr<Tabbar> sub_tabbar_;
  std::vector<engine::RefPtr<BaseCell>> show_cells_;
  std::vector<engine::RefPtr<BaseRender>> pool_cells_;
  std::unique_ptr<BaseGrid> result_grid_;
  engine::RefPtr<BaseCell> special_cell_;
  std::unique_ptr<ListView> my_records_, world_records_;
  engine::RefPtr<BaseCell> time_cell_;
  std::unique_ptr<ListView> preview_list_, seven_strip_, seven_list_;
  std::unique_ptr<ListView> map_list_, recycle_list_;
  std::unique_ptr<BaseGrid> carousel_;
  std::vector<engine::RefPtr<TabbarToggle>> radio_;
  engine::RefPtr<OpenGiftBagItem> gift_cell_;
  engine::RefPtr<engine::Node> fetch_dot_;
  TimerHandle cd_timer_, carousel_timer_;
  // The reveal run's pending re-enable of the again-buttons and its pending scroll.
  TimerHandle again_timer_, reveal_scroll_timer_;
  ScopedBinding award_event_, gift_event_;
  ScopedNotify bag_change_;
  std::map<int, bool> sub_reminds_;
};
