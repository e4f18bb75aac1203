#pragma once
// The list cells shown beside a growth cost: a quick-buy shop entry, a discounted small gift and
// a way to get the missing item. The compose window and the forge pages fill them; each cell
// sends its own purchase or goes its own way.
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/small_gift_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/shop/shop_data.h"
#include "game/tips/way_row.h"

// data = QuickBuyItem.
class ComposeShopItemRender : public BaseRender {
 public:
  static constexpr double kWidth = 360;
  static constexpr double kHeight = 100;

  const QuickBuyItem* Row() const { return GetDataAs<QuickBuyItem>(); }
  BaseCell* GetItemCell() const { return cell_.get(); }
  engine::Text* GetNameText() const { return name_.get(); }
  engine::Text* GetPriceText() const { return price_.get(); }
  engine::ImageView* GetMoneyIcon() const { return money_.get(); }
  engine::Text* GetLimitText() const { return limit_.get(); }
  engine::Button* GetBuyButton() const { return buy_.get(); }
  const char* Kind() const override { return "ComposeShopItemRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Layout> body_;
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> name_, price_, limit_;
  engine::RefPtr<engine::ImageView> money_;
  engine::RefPtr<engine::Button> buy_;
};

// data = SmallGiftEntry.
class ComposeShopGiftItemRender : public BaseRender {
 public:
  static constexpr double kWidth = 360;
  static constexpr double kHeight = 100;

  const SmallGiftEntry* Row() const { return GetDataAs<SmallGiftEntry>(); }
  BaseCell* GetItemCell() const { return cell_.get(); }
  engine::Text* GetNameText() const { return name_.get(); }
  engine::Text* GetOldPriceText() const { return old_price_.get(); }
  engine::Text* GetPriceText() const { return price_.get(); }
  engine::ImageView* GetDiscountImage() const { return discount_.get(); }
  engine::ImageView* GetSoldOutImage() const { return sold_out_.get(); }
  engine::Text* GetLimitText() const { return limit_.get(); }
  engine::Button* GetBuyButton() const { return buy_.get(); }
  const char* Kind() const override { return "ComposeShopGiftItemRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Layout> body_;
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> name_, old_price_, price_, limit_;
  engine::RefPtr<engine::ImageView> old_money_, money_, discount_, sold_out_;
  engine::RefPtr<engine::Button> buy_;
};

// data = WayTipRow. A subclass that underlines the go button's title sets underline_title_
// before the cell is built.
class ComposeWayItem : public BaseRender {
 public:
  static constexpr double kWidth = 360;
  static constexpr double kHeight = 56;

  const WayTipRow* Row() const { return GetDataAs<WayTipRow>(); }
  engine::Text* GetNameText() const { return name_.get(); }
  engine::Button* GetGoButton() const { return go_.get(); }
  const char* Kind() const override { return "ComposeWayItem"; }

  // The go button: closes the compose and forge windows, then teleports, opens the row's
  // window or asks for the activity's guidance; a cross server refuses all but the shop.
  static void Go(const WayTipRow* row);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

  bool underline_title_ = false;

 private:
  engine::RefPtr<engine::Text> name_;
  engine::RefPtr<engine::Button> go_;
};
