#pragma once
// The bag tab: the filter bar over the paged bag grid and its page dots, the money labels, the
// cell count, clean-up and use-all, and two left panels (the bag shop, the experience ball).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bag/bag_grid_cell.h"
#include "game/bag/bag_tab_page.h"
#include "game/bag/item_data.h"
#include "game/common/base_grid.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/grid_page_radio.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tabbar.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BagView;

// One bag-shop row: the store's item, its costs (the first is the price) and the quantity the
// buy dialog starts at.
struct BagShopRow {
  int itemId = 0;
  struct Cost {
    int type = 0;
    std::int64_t count = 0;
  };
  std::vector<Cost> consumes;
  int preNum = 0;
};

class BagShopItemRender : public LayoutCell, public GuideElement {
 public:
  explicit BagShopItemRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {360, 96}) {}

  void OnClickBuy();
  void OnExpTips();
  engine::Node* GetGuideView(int) override { return buy_btn_; }
  engine::Node* GetBuyEffect() const { return play_btn_effect_.get(); }
  BaseCell* GetCell() const { return cell_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  BaseCell* cell_ = nullptr;
  engine::RefPtr<BaseCell> cell_ref_;
  engine::RichText* name_ = nullptr;
  engine::Text* cost_ = nullptr;
  engine::ImageView* cost_icon_ = nullptr;
  engine::Button* buy_btn_ = nullptr;
  engine::RefPtr<engine::Node> play_btn_effect_;
};

class BagPage : public BagTabPage {
 public:
  static constexpr int kFilterCount = 6;
  static constexpr int kGridCols = 11;
  static constexpr int kGridRows = 5;
  static constexpr double kCleanupSeconds = 5;
  static constexpr int kUseAllTicks = 4;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // mode: nothing, "shop" or "exp_ball".
  void ShowLeftLayout(std::optional<std::string> mode, const ItemDataWrapper* item = nullptr);
  void CheckHasNextFullExpBall();
  void RemindChange(const std::string& name);
  void SelectExpBallRow(int row);

  // The grid's tap callbacks.
  void OnSelectCell(BaseRender* cell);
  void OnDoubleTapCell(BaseRender* cell);
  // A closed cell opens the cell-buying dialog; answers whether the cell was one.
  bool TryOpenCell(BaseRender* cell);

  // Teleports through the recycle or deliverer NPC of the common scene table.
  static void TeleportTo(std::string_view tele_key);
  // Opens the recycle window, or says why not (on a cross server, or below the VIP level, with the
  // offer to walk to the recycle NPC).
  static void OpenRecycle();

  BaseGrid* GetGrid() const { return bag_grid.get(); }
  GridPageRadio* GetRadio() const { return bag_radio.get(); }
  Tabbar* GetFilterBar() const { return tabbar.get(); }
  ListView* GetShopList() const { return shop_list_view.get(); }
  BaseCell* GetExpCell() const { return exp_cell.get(); }
  int GetFilter() const { return cur_filter_; }
  bool IsShopOpen() const { return shop_is_open; }
  int GetExpBallSelect() const { return exp_ball_radio_select_index; }
  int GetUseAllCounter() const { return onece_use_item_cd_end_time; }

  bool shop_is_open = false;
  int exp_ball_radio_select_index = 1;
  bool is_flush_left_show = false;
  int onece_use_item_cd_end_time = -1;

 private:
  void CreateGrid();
  void CreateShopList();
  void CreateExpBall();
  void RefreshGrid(int filter);
  void ShowItems(std::vector<ItemPtr> items);
  void SetUnlockedCells();
  void FlushMoney();
  void FlushShopList();
  void ShowExpBallRows();
  void OnCleanup();
  void RefreshCleanupTitle();
  void OnUseAll();
  void RefreshUseAllTitle();
  void OnGetExp();
  void ToggleShop();
  void BindButton(std::string_view name, std::function<void()> fn);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<Tabbar> tabbar;
  std::unique_ptr<BaseGrid> bag_grid;
  std::vector<ItemPtr> grid_items_;  // what each grid cell shows, so a refresh flushes only changed cells
  std::unique_ptr<GridPageRadio> bag_radio;
  std::unique_ptr<ListView> shop_list_view;
  engine::RefPtr<BaseCell> exp_cell;
  struct ExpBallRow {
    engine::RefPtr<TabbarToggle> toggle;
    engine::RefPtr<engine::ImageView> bg;
    engine::Node* txt = nullptr;
  };
  std::vector<ExpBallRow> exp_ball_show_list;
  TimerHandle cd_timer;
  TimerHandle once_use_cd_timer;
  std::vector<ClientCommonButtonDic::Token> guide_tokens_;
  std::unique_ptr<GuideElement> grid_guide_, shop_guide_;
  int cur_filter_ = 1;
  int cleanup_ticks_left_ = 0;
};
