#pragma once
// The cross gem NPC's timed shop: goods from the server's goods library on the common shop
// protocol, each with its price (a struck-through list price beside it), purchase limit and buy
// button; the window closes itself when the buy window ends.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/combine_server/combine_server_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

// A goods row of the library.
struct GemShopGoodsRow {
  int id = 0;
  int count = 0;
  int bind = 0;
  int money_type = 0;
  std::int64_t price = 0;
  std::int64_t show_price = 0;
  int buyNumLimit = 0;
};
struct GemShopCellData {
  CommonShopGoods userdata;
  GemShopGoodsRow cfg;
};

class CrossServerGemNpcShopCell : public LayoutCell {
 public:
  explicit CrossServerGemNpcShopCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {200, 230}) {}
  const char* Kind() const override { return "CrossServerGemNpcShopCell"; }
  // Purchases left and whether the button takes them: a limit of 0 or less shows none and sells nothing.
  struct Rest {
    int rest = 0;
    bool limited = false;
  };
  static Rest RestOf(const GemShopCellData& d);
  static constexpr const char* kStrikeLine = "xui_strikethrough";

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // The common frame over the cell's background; without the background, none until the next try.
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<BaseCell> item_;
  engine::RefPtr<engine::AnimSprite> effect_;
};

class CrossServerGemNpcView : public XuiBaseView {
 public:
  // The kept goods of a shop record: rows the library lacks are left out.
  static std::vector<GemShopCellData> Goods(const CommonShopRecord& shop);
  static std::vector<GemShopGoodsRow> Library(int sub_index);

  CrossServerGemNpcView();
  ~CrossServerGemNpcView() override;
  static constexpr int kColumns = 4;
  GridScroll* GetGrid() const { return grid_.get(); }
  std::int64_t GetCdTime() const { return cdTime; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FillShop();
  void CountDown();
  void FlushMoney();
  std::unique_ptr<GridScroll> grid_;
  std::int64_t cdTime = 0;
  TimerHandle timer_;
  ScopedBinding shop_binding_;
  ScopedNotify money_notify_;
};
