#pragma once
// The mining shop: the goods of each shop (a tab each) bought with the mine items of the mining
// contest, each with its price and the exchanges left. The server decides every exchange.
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "game/activity/activity_data.h"
#include "game/common/base_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"

class MiningShopItemRender : public LayoutCell {
 public:
  static constexpr int kEffect = 920;
  explicit MiningShopItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {280, 130}) {}
  const char* Kind() const override { return "MiningShopItemRender"; }
  void OnClickBuyBtn();
  BaseCell* GetItemCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::AnimSprite> effect_;
};

class MinesoldierShopView : public XuiBaseView {
 public:
  static constexpr double kTabSpace = 15;
  static constexpr int kColumns = 3;
  static constexpr int kMineItems = 3;

  MinesoldierShopView();
  ~MinesoldierShopView() override;

  // The controller's call after an exchange message updated the model.
  void SetData();
  // The number of shops: the names of the shop tabs.
  static int ShopCount();
  GridScroll* GetGrid(int shop) const;
  TabbarTwo* GetTabbar() const { return tabbar_.GetBar(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void UpdateGridScroll(int shop);
  void ShowOnly(int shop);
  void FlushMoney();

  ViewTabbar tabbar_;
  std::map<int, std::unique_ptr<GridScroll>> grids_;
};
