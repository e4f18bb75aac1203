#pragma once
// The cells of the operated shops, the happy-shopping cart, the gift bags and the award
// conversion: one good each with its price, stock and button. A purchase is a request (or a
// channel payment, or a quick-buy window); the cell changes only when the server answers.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/operate_activity/operate_activity_items.h"
#include "game/operate_activity/operate_activity_kinds.h"

// Pays a real-money price through the channel; missing role, name, server or price floats
// "充值失败!!!" and pays nothing. Answers whether a payment was handed over.
bool PayRealMoney(std::int64_t yuan);

// ---- Limited goods ----
class OperateActLimitGoodsRender : public OperateRow {
 public:
  static constexpr double kW = 260;
  static constexpr double kH = 300;
  static constexpr std::string_view kPricePrefix = "￥ ";
  const char* Kind() const override { return "OperateActLimitGoodsRender"; }
  void OnBuyClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class OperateActLimitGoodsRenderTwo : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 120;
  const char* Kind() const override { return "OperateActLimitGoodsRenderTwo"; }
  void OnBuyClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// ---- Spend score, discount limit-buy, discount treasure ----
class SpendScoreItemRender : public BaseRender {
 public:
  static constexpr double kW = 200;
  static constexpr double kH = 240;
  const char* Kind() const override { return "SpendScoreItemRender"; }
  bool DrawsFromRowAlone() const override { return true; }
  void OnClickBuyBtn();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class DiscountLimitItemRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 130;
  const char* Kind() const override { return "DiscountLimitItemRender"; }
  void OnClickBuyBtn();
  ListView* GetList() const { return list_.get(); }
  int flushes = 0;  // draws since creation: a stock change redraws one cell

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> list_;
};

class OperActDiscountTreasureRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 130;
  const char* Kind() const override { return "OperActDiscountTreasureRender"; }
  void GetReward();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// ---- Confirmed purchases ----
class OperSecretRender : public OperateRow {
 public:
  static constexpr double kW = 260;
  static constexpr double kH = 200;
  const char* Kind() const override { return "OperSecretRender"; }
  void BuyShopItem();
  static bool SoldOut(const SecretShopRow& row);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};

class OperBossTreasureRender : public OperateRow {
 public:
  static constexpr double kW = 260;
  static constexpr double kH = 200;
  const char* Kind() const override { return "OperBossTreasureRender"; }
  void BuyShopItem();
  static bool CanBuy(const BossTreasureRow& row);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};

// ---- Score exchange ----
class SpendScoreExchaPaybackItemRender : public BaseRender {
 public:
  static constexpr double kW = 270;
  static constexpr double kH = 120;
  const char* Kind() const override { return "SpendScoreExchaPaybackItemRender"; }
  void OnClickBuyBtn();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class SpendscoreExchCheckRender : public OperateRow {
 public:
  static constexpr double kW = 400;
  static constexpr double kH = 40;
  const char* Kind() const override { return "SpendscoreExchCheckRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// ---- Cart, gift bags, conversion ----
class HappyShoppingItemRender : public OperateRow {
 public:
  static constexpr double kW = 180;
  static constexpr double kH = 200;
  const char* Kind() const override { return "HappyShoppingItemRender"; }
  void OnClickBuyBtn();
  // The red dot while the cart has room.
  void SetRemindVis();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};

class OperateActMyShopCartRender : public OperateRow {
 public:
  static constexpr double kW = 480;
  static constexpr double kH = 100;
  const char* Kind() const override { return "OperateActMyShopCartRender"; }
  void OnClickCancel();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};

class OperatePrettyGiftBagRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 140;
  const char* Kind() const override { return "OperatePrettyGiftBagRender"; }
  void GetReward();
  ListView* GetList() const { return list_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> list_;
};

// A discount-payback bag; its number is its place in the list (the cell's index).
class OperDiscountPaybackGiftBagItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 130;
  const char* Kind() const override { return "OperDiscountPaybackGiftBagItem"; }
  void GetReward();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> list_;
};

// A discount-payback bag of the schedule.
struct DiscountPaybackBag {
  std::int64_t needGoldNum = 0;
  std::int64_t backGoldNum = 0;
  std::vector<ItemDataWrapper> award;
};

class OperateActConvertAwarItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 120;
  const char* Kind() const override { return "OperateActConvertAwarItem"; }
  void OnConvertClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> given_;
  std::unique_ptr<ListView> awards_;
};
