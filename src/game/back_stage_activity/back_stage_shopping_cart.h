#pragma once
// The happy-shopping cart: the hub page that lists the goods and opens the cart, the cart window
// (created once by the controller) that lists the cart and settles it, and their two cells.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

// What a goods or cart cell shows of a good: its item, name in its quality colour and price.
class BsHapShopCellBase : public BaseRender {
 public:
  static constexpr double kW = 180;
  static constexpr double kH = 190;
  // A cart line lies across the cart window.
  static constexpr double kLineW = 600;
  static constexpr double kLineH = 100;

 protected:
  void CreateChild() override;
  // Goods cells stand in a grid; cart lines run across the window.
  virtual bool IsLine() const { return false; }
  void CreateSelectEffect() override {}
  // Draws the good; false (nothing drawn) when it has no item configuration.
  bool ShowGood(const BsHapShopGood& g);
  engine::RefPtr<BaseCell> cell_;
};

// A good of the page: a click adds it to the cart; the mark shows while the cart has room.
class BackStageHapShopItem : public BsHapShopCellBase {
 public:
  const char* Kind() const override { return "BackStageHapShopItem"; }
  void OnAdd();
  void FlushRemind();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::ImageView> mark_;
};

// A cart line (an ItemList position): a click takes that item out of the cart.
class BackStageActMyShopCartRender : public BsHapShopCellBase {
 public:
  const char* Kind() const override { return "BackStageActMyShopCartRender"; }
  void OnRemove();

 protected:
  void CreateChild() override;
  bool IsLine() const override { return true; }
  void OnFlush() override;
};

// What differs between the two frameworks' pages: the cart window the button opens, and whether
// every refresh of the tab renders the description and refreshes the cart line.
struct HappyShoppingTraits {
  ActivitySource source;
  std::string_view cart_view;
  bool refresh_shows_desc;
};

// The goods page on either framework: `Cell` is the framework's goods cell, `Good` its record.
template <class Cell, class Good>
class HappyShoppingGridPage : public ActivityPage {
 public:
  static constexpr std::string_view kDescNode = "rich_happy_shopping_des";
  explicit HappyShoppingGridPage(const HappyShoppingTraits& traits) : t_(traits), src_(traits.source) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  GridScroll* GetGrid() const { return grid_.get(); }
  bool IsTimerRunning() const { return timer_.Active(); }
  // The cost line: empty at total 0, else the total with the discounted total (the total again
  // when no discount applies).
  static std::string CostLine(const BsHapShopCost& c) { return CostLine(ActFramework::BackStage, c); }
  static std::string CostLine(ActFramework framework, const BsHapShopCost& c);
  // The description the page draws above its goods (operated only; null until drawn).
  engine::RichText* GetDesc() const { return desc_.get(); }

 private:
  void Refresh();
  void Tick();
  void ShowDesc();
  std::vector<Good> Goods() const;
  int CartCount() const;
  BsHapShopCost Cost() const;

  HappyShoppingTraits t_;
  ActivitySource src_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  engine::RefPtr<engine::RichText> desc_;
  ScopedBinding binding_;
  TimerHandle timer_;
};

class BackStageActHappyShoppingPage : public HappyShoppingGridPage<BackStageHapShopItem, BsHapShopGood> {
 public:
  static const HappyShoppingTraits kTraits;
  BackStageActHappyShoppingPage() : HappyShoppingGridPage(kTraits) {}
};

// The cart window (HappyShopCart2): the cart, its totals, the settlements left and the settle.
class BackStageShoppingCartView : public XuiBaseView {
 public:
  static constexpr int kLayoutEntry = 50;
  BackStageShoppingCartView();
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;
  XuiUiNode OnGetUiNode(std::string_view name) override;

 private:
  void Fill();

  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
};
