#pragma once
// The cells of the merge window's shop, ranking and link tabs.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/bag/item_cell_row.h"
#include "game/combine_server/combine_server_cfg.h"
#include "game/combine_server/combine_server_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"

// Six item cells in the template's `itemPane`, 85 units apart, shown from the first.
class CombineItemsCellBase : public LayoutCell {
 public:
  static constexpr int kItems = 6;
  static constexpr double kItemStep = 85;
  using LayoutCell::LayoutCell;
  BaseCell* GetItemCell(int i) const { return items_.At(i); }  // from 1; null past the cells

 protected:
  void CreateChild() override;
  void ShowAwards(const std::vector<AwardRecord>* awards) { items_.Show(awards); }
  ItemCellRow items_;
  double item_scale_ = 1;  // the half-width rows draw their items smaller
};

// One goods cell of the mystical shop: the server's entry and its library row.
struct CombineShopGoodsRow {
  CommonShopGoods userdata;
  CombineMysticalGoods cfg;
};

class CombineServerShopItemRender : public LayoutCell {
 public:
  static constexpr const char* kEffect = "109";
  explicit CombineServerShopItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {300, 130}) {}
  const char* Kind() const override { return "CombineServerShopItemRender"; }
  // The purchases left of a limited row (never below 0); nothing for a row without a limit.
  static std::optional<int> LeftCount(const CombineShopGoodsRow& row);
  // An item colour as text: lower-case hexadecimal of at least six digits, the first six.
  static std::string ColourText(std::uint32_t color);
  void OnClickBuyBtn();
  BaseCell* GetItemCell() const { return item_.get(); }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<BaseCell> item_;
  engine::RefPtr<engine::AnimSprite> effect_;
  bool select_effect_wanted_ = false;
};

// A rank row of the recharge ranking.
class CombineServerChargeRankCell : public CombineItemsCellBase {
 public:
  explicit CombineServerChargeRankCell(nlohmann::json layout) : CombineItemsCellBase(std::move(layout), {610, 100}) {}
  const char* Kind() const override { return "CombineServerChargeRankCell"; }
  // "第 1 名" for the list's first row, "第 a-b 名" for the others.
  static std::string RankText(int position, int from, int to);

 protected:
  void OnFlush() override;
};

// A rank row of the honour ranking (type 13): the score held at its last place.
class CombineServerHonourRankCell : public CombineItemsCellBase {
 public:
  static constexpr int kRankType = 13;
  explicit CombineServerHonourRankCell(nlohmann::json layout) : CombineItemsCellBase(std::move(layout), {300, 100}) {
    item_scale_ = 0.7;
  }
  const char* Kind() const override { return "CombineServerHonourRankCell"; }
  // The score of whoever holds place `place` now; 0 when nobody does.
  static std::int64_t ScoreAt(int place);

 protected:
  void OnFlush() override;
};

// A stage row of the honour ranking.
class CombineServerHonourMyRankCell : public CombineItemsCellBase {
 public:
  explicit CombineServerHonourMyRankCell(nlohmann::json layout) : CombineItemsCellBase(std::move(layout), {300, 100}) {}
  const char* Kind() const override { return "CombineServerHonourMyRankCell"; }

 protected:
  void OnFlush() override;
};

// One siege day's red packet: the amount shown and the guild that holds the day.
struct CombineGuildRow {
  int count = 0;
};
class CombineGuildCell : public LayoutCell {
 public:
  explicit CombineGuildCell(nlohmann::json layout) : LayoutCell(std::move(layout), {610, 76}) {}
  const char* Kind() const override { return "CombineGuildCell"; }
  void SetGuildName(const std::string& name);

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
};

// An accumulated-recharge reward row of the new-server events.
struct CombineCommonRow {
  int index = 0;
  std::int64_t need = 0;
  std::vector<AwardRecord> rewards;
};
class CombineServerCommonCell : public CombineItemsCellBase {
 public:
  explicit CombineServerCommonCell(nlohmann::json layout) : CombineItemsCellBase(std::move(layout), {610, 100}) {}
  const char* Kind() const override { return "CombineServerCommonCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};
