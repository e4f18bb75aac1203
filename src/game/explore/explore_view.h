#pragma once
// The treasure-hunt window: the draw, warehouse and exchange tabs under one bar, and a top bar
// of points, diamonds, draws and keys.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_grid.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/explore/explore_event_type.h"
#include "game/explore/explore_treasure_page.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class Alert;
class BaseCell;

// A number in the game's short form: "12345", "12万", "3亿".
std::string GameMathFormatNum(std::int64_t v);
// The VIP level that opens a privilege (16 the warehouse, 17 the exchange); 0 when unknown.
int ExploreOpenLvByPrivType(int priv);
// The key item of the draw options (row 1, option 1), 0 without one.
int ExploreKeyItemId();

class ExploreStorage : public TabPage {
 public:
  static constexpr int kMaxStorage = 200;  // five pages of 40
  static constexpr int kPageCols = 10;
  static constexpr int kPageRows = 4;
  static constexpr int kPageCells = kPageCols * kPageRows;
  static constexpr double kTipDelay = 0.3;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  BaseGrid* GetGrid() const { return grid_.get(); }
  void OnCellTap(BaseRender* cell);
  void OnCellDoubleTap(BaseRender* cell);
  void OnUseAll();
  void OnArrange();
  void OnCollectAll();
  void OnRecycle();
  void OnGotoCharge();
  // True at or above the warehouse privilege's VIP level; otherwise floats and prompts.
  bool CheckIsCanUse();

 private:
  void ShowList();
  bool Refuse();
  // The tail picture marks that more pages follow: hidden on the last.
  void OnPageChange(int page);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<BaseGrid> grid_;
  ScopedBinding xunbao_event_;
  TimerHandle tip_timer_;
};

class ExploreExchange : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  ListView* GetList() const { return exchange_list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetRecordList() const { return record_list_.get(); }
  int GetSelectTab() const { return tab_; }
  void SelectTab(int tab);

 private:
  XuiBaseView* view_ = nullptr;
  int tab_ = 1;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> exchange_list_;
  std::unique_ptr<ListView> record_list_;
};

class ExploreView : public XuiBaseView {
 public:
  static const std::vector<int>& Tabs();

  ExploreView();
  ~ExploreView() override;

  TabPage* GetPage(int tab) const;
  ExploreTreasurePage* GetTreasurePage() const;
  ExploreStorage* GetStoragePage() const;
  int refresh_count = 0;  // refreshes of the draw tab, for tests of coalescing

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void FlushTopBar();
  void FlushReminds();
  void OnRemindChange(const std::string& name, int num);
  void FlushKey();

  std::map<int, std::unique_ptr<TabPage>> page_list;
  ViewTabbar tabbar_;
  ScopedBinding remind_handler_;
  ScopedNotify item_data_change_;
};
