#pragma once
// The hub's sports tab: one card per cross sports activity (open-day gate, go, help, rewards),
// the score tier line, the five tier gifts with their reward tip, the rules text and the jump to
// the gold-equipment compose page.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "runtime/scoped_notify.h"

struct CrossSportsCard {
  int id = 0;
};
struct CrossSportsGift {
  int id = 0;
  int state = 1;
};

class CrossSportsCell : public LayoutCell {
 public:
  static constexpr int kTeleId = 136;
  static constexpr int kTowerTeleId = 418;
  // The cross tower opens its card on this open-server day, and names it.
  static constexpr int kTowerOpenDay = 4;
  static constexpr int kLeagueOpenDay = 8;

  explicit CrossSportsCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {260, 400}) {}
  const char* Kind() const override { return "CrossSportsCell"; }

  // The card's open day (nothing when its table lacks one) and its go-effect activity.
  static std::optional<int> OpenDay(int card);
  static int ActivityId(int card);
  // The first window of the first `noshow` guide row of the activity, {start, end} as epoch
  // seconds today; nothing without such a row.
  static std::optional<std::pair<std::int64_t, std::int64_t>> FirstWindow(int activity_id);
  bool HasGoEffect() const { return go_effect_ != nullptr; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::array<engine::RefPtr<BaseCell>, 3> cells_{};
  engine::RefPtr<engine::AnimSprite> go_effect_;
};

class CrossSportsGiftCell : public LayoutCell {
 public:
  explicit CrossSportsGiftCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {100, 100}) {}
  const char* Kind() const override { return "CrossSportsGiftCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class CrossSportsPage : public TabPage {
 public:
  static constexpr int kGifts = 5;
  static constexpr int kTipCells = 4;
  static constexpr double kGiftShift = 110;

  struct TierLine {
    std::string name;
    std::int64_t target = 0;
  };
  static TierLine Line(std::int64_t score);
  // Tier n + 1 - i of n tiers for gift i; nothing (logged once) below 1.
  static std::optional<int> GiftTier(int gift, int tier_count);

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void ShowGiftTip(int gift);
  void HideTip();
  void Jump();
  ListView* GetCards() const { return cards_.get(); }
  CrossSportsGiftCell* GetGift(int i) const;
  BaseCell* GetTipCell(int n) const;

 private:
  void UpdateTier();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> cards_;
  std::array<engine::RefPtr<CrossSportsGiftCell>, kGifts> gifts_{};
  std::array<engine::RefPtr<BaseCell>, kTipCells> tip_cells_{};
  engine::RefPtr<engine::RichText> rules_;
  engine::RefPtr<engine::RichText> duan_, jifen_;
  std::optional<engine::Vec2> tip_home_;
  ScopedNotify attr_notify_;
};
