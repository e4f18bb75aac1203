#pragma once
// The labour-day paid pages: the recharge and spend rankings (standing and prizes) and the
// two-part shop (limited-time goods for diamonds, medal goods for medals).
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"

// Diamonds as yuan: whole yuan when exact, else up to two decimals; "" without an exchange rate.
std::string LaberYuanText(std::int64_t diamonds);

// A ranking prize row: its place label, its threshold and its awards.
struct LaberRankPrize {
  std::string desc;
  std::int64_t need = 0;  // diamonds
  std::vector<ItemDataWrapper> awards;
  bool spend = false;  // the spend ranking shows diamonds, the recharge one yuan
};

class LaberFestivalFuFeiChargeCell : public LayoutCell {
 public:
  static constexpr int kCells = 5;
  explicit LaberFestivalFuFeiChargeCell(nlohmann::json layout) : LayoutCell(std::move(layout), {540, 105}) {}
  const char* Kind() const override { return "LaberFestivalFuFeiChargeCell"; }
  // Where the first award cell starts: moved right for 2, 3 or 4 awards.
  static double FirstCellOffset(std::size_t awards);
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }

 protected:
  virtual int CellCount() const { return kCells; }
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class LaberFestivalFuFeiCostCell : public LaberFestivalFuFeiChargeCell {
 public:
  using LaberFestivalFuFeiChargeCell::LaberFestivalFuFeiChargeCell;
  const char* Kind() const override { return "LaberFestivalFuFeiCostCell"; }

 protected:
  int CellCount() const override { return 6; }
};

// Where the two ranking pages differ.
struct LaberRankPageRow {
  int act_id = 0;
  const EventId<>* event = nullptr;
  std::string_view list, desc, date, my_money, my_rank;
  bool spend = false;
};

class LaberFestivalFuFeiRankPage : public ActivityPage {
 public:
  explicit LaberFestivalFuFeiRankPage(const LaberRankPageRow& row) : row_(row) {}
  ~LaberFestivalFuFeiRankPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }

 private:
  void OnData();

  LaberRankPageRow row_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
};

class LaberFestivalFuFeiPage1 : public LaberFestivalFuFeiRankPage {
 public:
  static const LaberRankPageRow kRow;
  LaberFestivalFuFeiPage1() : LaberFestivalFuFeiRankPage(kRow) {}
};

class LaberFestivalFuFeiPage2 : public LaberFestivalFuFeiRankPage {
 public:
  static const LaberRankPageRow kRow;
  LaberFestivalFuFeiPage2() : LaberFestivalFuFeiRankPage(kRow) {}
};

class LaberShopBtnCell : public LayoutCell {
 public:
  explicit LaberShopBtnCell(nlohmann::json layout) : LayoutCell(std::move(layout), {140, 50}) {}
  const char* Kind() const override { return "LaberShopBtnCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;
};

// A gift of a shop: its tier states, its configuration, the shop and its position.
struct LaberShopGiftRow {
  std::vector<int> states;
  nlohmann::json cfg;
  int shop = 1;
  int gift = 0;
  // The tier shown: the first one still to buy, else the last (1-based; 0 without tiers).
  int ShownTier() const;
};

class LaberFestivalFuFeiShopCell : public LayoutCell {
 public:
  explicit LaberFestivalFuFeiShopCell(nlohmann::json layout) : LayoutCell(std::move(layout), {540, 130}) {}
  const char* Kind() const override { return "LaberFestivalFuFeiShopCell"; }
  void OnClickBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class LaberFestivalFuFeiPage3 : public ActivityPage {
 public:
  ~LaberFestivalFuFeiPage3() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void SelectShop(int shop);
  int GetShop() const { return shop_; }
  ListView* GetList() const { return list_.get(); }
  ListView* GetButtons() const { return btns_.get(); }

 private:
  void Refresh();
  void ShowMoney();

  XuiBaseView* view_ = nullptr;
  int shop_ = 1;
  std::unique_ptr<ListView> btns_;
  std::unique_ptr<ListView> list_;
  ScopedBinding data_binding_;
  ScopedBinding attr_binding_;
  RemainTimeTimer remain_;
};
