#pragma once
// The three compose tabs of the bag window (general, gold equipment, guard equipment). A tab
// shows the compose types of its bag tab as tabs, the recipe groups of the chosen type as a list
// with red dots, and the recipes of the chosen group the role may see as a grid of recipe cells;
// a toggle makes worn equipment count as input. The three differ only in the row they are made
// with.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/bag/bag_tab_page.h"
#include "game/bag/compose/cell/compose_cells.h"
#include "game/bag/compose/cell/compose_item_cell.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/common/base_grid.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/list_view.h"
#include "game/common/tabbar.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

// What sets one compose tab apart.
struct ComposePageRow {
  enum class Types {
    Listed,        // every type with groups but the exchange (5) and the gems (8)
    Named,         // types with groups and a tab name
    NamedFromDay,  // as Named, the four-symbol type only from kFourSymbolDay or on a merged server
  };
  enum class JumpBy { ComposeIndex, Position };
  enum class Money { BindGoldOrPrestige, Prestige };

  int bag_tab = 1;          // the bag tab asked of GetConfig
  std::string_view prefix;  // its layout nodes: layout_<prefix>, ph_<prefix>_grid, ...
  Types types = Types::Listed;
  JumpBy jump = JumpBy::ComposeIndex;  // what the second jump index names
  Money money = Money::BindGoldOrPrestige;
  bool points = false;      // the prestige text
  bool guide_grid = false;  // the grid is the tutorial's COMPOSE_SCROLL_GRID
};

class ComposePage : public BagTabPage {
 public:
  static constexpr int kCols = 3;
  static constexpr double kSelectDelay = 0.1;
  static constexpr int kFourSymbolType = 13;
  static constexpr int kFourSymbolDay = 22;
  static const ComposePageRow kComposeRow;
  static const ComposePageRow kGoldEqRow;
  static const ComposePageRow kGuardRow;

  ComposePage() : ComposePage(kComposeRow) {}
  ~ComposePage() override;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void SelectTabCallback(int tab);
  void FlushPageView();
  void SelectBtnListCallback(BaseRender* cell);
  void UpdateRightPane();
  void ItemDataListChangeCallback();
  void CheackTips();
  void CheackTabbarTips();
  void OnUserRoleEq();

  const ComposePageRow& GetRow() const { return row_; }
  const std::vector<int>& GetIndexArr() const { return indexArr; }
  int GetComposeIndex() const { return compose_index; }
  // The compose type of the selected tab; 0 with none.
  int GetSelectType() const;
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetBtnList() const { return btn_list_.get(); }
  BaseGrid* GetItemList() const { return item_list_.get(); }
  ComposeItemCell* GetItemCell(int index) const;
  bool HasDelayedSelect() const { return delay_setbtn_timer.Active(); }

 protected:
  explicit ComposePage(const ComposePageRow& row) : row_(row) {}

 private:
  class GridGuide;
  // "<kind>_<prefix>" and "<kind>_<prefix>_<part>", e.g. layout_compose_tabbar.
  std::string Node(std::string_view kind, std::string_view part = {}) const;
  bool TypeGetsTab(int type, bool has_groups) const;
  void InitEvent();
  void RemoveEvent();
  void OnRoleAttr(int key);
  void ShowRoleEqTick();
  void ShowPoints();
  void SelectEntryLater(int page2);

  ComposePageRow row_;
  XuiBaseView* view = nullptr;
  std::vector<std::vector<ComposeGroupPtr>> allConfig;
  std::vector<int> indexArr;
  std::vector<std::string> tabbarBtnText;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> btn_list_;
  std::unique_ptr<BaseGrid> item_list_;
  std::unique_ptr<GuideElement> grid_guide_;
  ClientCommonButtonDic::Token guide_token_;
  int compose_index = 0;
  TimerHandle delay_setbtn_timer;
  ScopedNotify item_list_event;
  ScopedNotify role_data_event;
  ScopedBinding attr_binding_;
};

class ComposeGoldEqPage : public ComposePage {
 public:
  ComposeGoldEqPage() : ComposePage(kGoldEqRow) {}
};

class ComposeGuardPage : public ComposePage {
 public:
  ComposeGuardPage() : ComposePage(kGuardRow) {}
};
