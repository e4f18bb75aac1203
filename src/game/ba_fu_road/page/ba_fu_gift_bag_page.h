#pragma once
// The overlord road's gift-bag tab: the bags in a row, and for the picked one its rewards, its
// price, a preview of the look or title it gives, and the pay or fetch button.
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/ba_fu_road/cell/ba_fu_gift_bag_render.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/role/role_display.h"
#include "runtime/event_system.h"

class BaFuGiftBagPage : public TabPage {
 public:
  static constexpr int kAwards = 5;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The bags in table order with the server's state at the same position (0 without one).
  static std::vector<BaFuGiftBagItem> Items();
  // The first bag not yet fetched (state 0 or 1), from 1; 0 when there is none.
  static int FirstToPick(const std::vector<BaFuGiftBagItem>& items);

  void ClickCharge();
  void ClickGetAward();
  ListView* GetList() const { return list_.get(); }
  const std::optional<BaFuGiftBagItem>& GetPicked() const { return picked_; }
  RoleDisplay* GetDisplay() const { return display_.get(); }
  engine::AnimSprite* GetTitleEffect() const { return title_effect_.get(); }
  NumberBar* GetPriceBar() const { return price_bar_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetAwardCells() const { return award_cells_; }

 private:
  void Refresh();
  void UpdatePanel();
  void ShowPreview(const OverlordGiftRow& row);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::vector<engine::RefPtr<BaseCell>> award_cells_;
  engine::RefPtr<NumberBar> price_bar_;
  std::unique_ptr<RoleDisplay> display_;
  engine::RefPtr<engine::AnimSprite> title_effect_;
  ScopedBinding data_evt_;
  std::optional<BaFuGiftBagItem> picked_;
  int picked_pos_ = 0;
};
