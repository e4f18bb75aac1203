#pragma once
// The boss-coin shop (MoHunMiBaoView): three tabs of four goods, the four boss-coin holdings with
// today's earnings against the daily caps, a panel per coin of the bosses that give it, the next
// refresh time, and the buy and no-money hints for roles of level 300 to 350.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/bag/bag_grid_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "game/guide/key_mo_hun_mi_bao_view.h"
#include "runtime/event_system.h"

class MoHunMiBaoCell : public LayoutCell {
 public:
  explicit MoHunMiBaoCell(nlohmann::json layout) : LayoutCell(std::move(layout), {230, 280}) {}
  const char* Kind() const override { return "MoHunMiBaoCell"; }
  void OnClickBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  void FlushPrice();
  bool select_effect_wanted_ = false;
  engine::RefPtr<GridCell> cell_;
  engine::RefPtr<engine::AnimSprite> buy_effect_;
  ScopedBinding attr_binding_;
};

struct MoHunMiBaoBoss {
  int openday = 0;
  std::string name;
  std::string add;
  int teleId = 0;
};

class MoHunMiBaoBossCell : public LayoutCell {
 public:
  explicit MoHunMiBaoBossCell(nlohmann::json layout) : LayoutCell(std::move(layout), {600, 40}) {}
  const char* Kind() const override { return "MoHunMiBaoBossCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class MoHunMiBaoView : public XuiBaseView {
 public:
  static constexpr int kPerTab = 4;
  static constexpr int kHintLowLevel = 300;
  static constexpr int kHintHighLevel = 350;
  static constexpr double kHintX0 = 85;
  static constexpr double kHintStep = 240;
  static constexpr double kBossPathStep = 244;

  MoHunMiBaoView();
  ~MoHunMiBaoView() override;

  // The goods of tab 10, 20 or 30.
  static std::vector<MoHunMiBaoGood> GoodsOfTab(const std::vector<MoHunMiBaoGood>& list, int tab);
  // Where the buy hint shows over the first four goods: the first with places left that the
  // first coin pays for; nothing otherwise.
  static std::optional<double> BuyHintX(const std::vector<MoHunMiBaoGood>& list, std::int64_t coin1);
  static bool HintLevel(std::int64_t level) { return level >= kHintLowLevel && level <= kHintHighLevel; }
  // "下次刷新时间：H:01", H the local hour an hour after the server time.
  static std::string RefreshText(double server_time);
  // A daily cap of 0 or less reads as reached: an empty bar.
  static double EarnPercent(std::int64_t num, std::int64_t max);
  // The bosses of a coin (from 1) open by the open-server day, in table order.
  static std::vector<MoHunMiBaoBoss> BossesOf(int coin, int open_day);

  // The shop's answer arrived (after the controller rebuilt its goods).
  void OnShopDataBack();
  int GetCurIndex() const { return cur_index; }
  GridScroll* GetGoodsGrid() const { return goods_grid_.get(); }
  GridScroll* GetBossGrid() const { return boss_grid_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnTabChangeHandler(int t);
  void CheckNeedShowTips();
  void ShowBossPath(int coin);
  void RoleDataChangeCallback(int key);
  void FlushDailyAttr();
  void UpdatePanel();

  int cur_index = 10;
  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<TabbarFunUi> tabbar_fun_ui_;
  std::unique_ptr<GridScroll> goods_grid_;
  std::unique_ptr<GridScroll> boss_grid_;
  double boss_path_x_ = 0;
  ScopedBinding attr_binding_, daily_binding_;
};
