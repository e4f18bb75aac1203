/*
 * Builds two discount shop pages and the two cell types that show festival gift bags. The
 * limit-buy page fills its grid once, then patches single cells on update events and refills on
 * deletions, so an ordinary data change moves only the countdown. The treasure page is simpler and
 * refills its whole list on every data change. Both pages bind events after building their list,
 * start the timer before the first flush, and release everything in DeleteMe so that InitPage can
 * run again. The festival cells create their children once and only change content when flushed.
 */
#include "game/back_stage_activity/back_stage_discount_pages.h"

#include <optional>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/discount_shop_kind.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
}  // namespace

// ---- Limit-buy page ----

void BackStageDiscountLimitBuyPage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  engine::Node* layout = view_->GetNode("layout_discount_limit_buy");
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_dis_limit_buy_list");
  const std::optional<XuiPlaceholder> item = view_->GetPlaceholder("ph_dis_limit_buy_item");
  if (!grid_ && layout && ph && item) {
    grid_ = std::make_unique<GridScroll>();
    // Two columns, with each row 5 taller than the item placeholder: an item height of 100 gives
    // rows of 105.
    grid_->Create(layout, ph->x, ph->y, ph->w, ph->h, 2, item->w, item->h + 5,
                  MakeRenderFactory<BackStageDiscountLimitItemRender>(), 50);
    if (grid_->GetView()) grid_->GetView()->SetName("ph_dis_limit_buy_list_grid");
    FillGrid();
  }
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_BUY_DATA_CHANGE, [this] { OnDataChange(); }));
  update_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_UPDATE_ITEM,
                                                          [this](const BsDiscountLimitGood& g) { OnUpdateItem(g); }));
  // A deletion shifts the goods behind it, so the whole grid is refilled rather than one cell
  // removed.
  del_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_DEL_ITEM, [this] { FillGrid(); }));
  time_.Start(view_, ID::DISCOUNT_LIMIT_BUY, "dis_limit_buy_rest_time");
  OnDataChange();
}

void BackStageDiscountLimitBuyPage::FillGrid() {
  if (!grid_) return;
  const BackStageActivityData* d = bs_row::Data();
  // Two things can be absent: the hub data, which leaves this pointer null, and the goods, which
  // leave the optional empty. Either way the grid gets an empty list.
  const std::optional<std::vector<BsDiscountLimitGood>>* goods =
      d ? &d->Kind<BsDiscountShopKind>().GetDiscountLimitShopData() : nullptr;
  grid_->SetDataList(goods && *goods ? **goods : std::vector<BsDiscountLimitGood>{});
  grid_->JumpToTop();
  // Names follow the position from one, not the good's idx, so they must be given again after each
  // fill: when the second good goes, the former third becomes "dis_limit_good_2".
  for (int i = 1; i <= grid_->GetCount(); ++i)
    if (BaseRender* c = grid_->GetItemAt(i)) c->SetName("dis_limit_good_" + std::to_string(i));
}

void BackStageDiscountLimitBuyPage::OnDataChange() {
  if (!view_) return;
  time_.Flush();
  // Only the time otherwise: a page built before the first data would keep its empty grid.
  if (grid_ && grid_->GetCount() == 0) FillGrid();
}

// Finds the cell by the good's idx and replaces its data in place, without the jump to the top
// that FillGrid makes. A good that no cell shows changes nothing.
void BackStageDiscountLimitBuyPage::OnUpdateItem(const BsDiscountLimitGood& g) {
  if (!grid_) return;
  for (BaseRender* c : grid_->GetAllItems()) {
    const BsDiscountLimitGood* shown = c ? c->GetDataAs<BsDiscountLimitGood>() : nullptr;
    if (!shown || shown->idx != g.idx) continue;
    c->SetData(g);
    return;
  }
}

void BackStageDiscountLimitBuyPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::DISCOUNT_LIMIT_BUY) : nullptr;
  if (auto* r = view_->GetNode<engine::RichText>("rich_dis_limit_buy_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 24, COLOR3B::YELLOW);
}

void BackStageDiscountLimitBuyPage::DeleteMe() {
  // All three bindings go before the grid, because their handlers fill it or walk its cells.
  data_binding_ = ScopedBinding();
  update_binding_ = ScopedBinding();
  del_binding_ = ScopedBinding();
  time_.Cancel();
  grid_.reset();
  view_ = nullptr;
}

// ---- Treasure page ----

void BackStageDiscountTreasurePage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  engine::Node* layout = view_->GetNode("layout_discount_treasure");
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_discount_treasure_list");
  // The item placeholder is only tested for presence; its size is not used, unlike the one on the
  // limit-buy page.
  if (!list_ && layout && ph && view_->GetPlaceholder("ph_discount_treasure_item")) {
    list_ = std::make_unique<ListView>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageDiscountTreasureRender>(),
                  ListView::Direction::Vertical, 50);
    list_->SetItemsInterval(15);
    if (list_->GetView()) list_->GetView()->SetName("ph_discount_treasure_list_list");
  }
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::DISCOUNT_TREASURE_DATA_CHANGE, [this] { Refresh(); }));
  time_.Start(view_, ID::DISCOUNT_TREASURE, "text_discount_treasure_time");
  Refresh();
}

void BackStageDiscountTreasurePage::Refresh() {
  if (!view_) return;
  time_.Flush();
  // The countdown above is flushed even when the layout lacked what the list needs.
  if (!list_) return;
  const BackStageActivityData* d = bs_row::Data();
  const std::optional<std::vector<BsDiscountTreasureGood>>* goods =
      d ? &d->Kind<BsDiscountShopKind>().GetDiscountTreasureData() : nullptr;
  list_->SetDataList(goods && *goods ? **goods : std::vector<BsDiscountTreasureGood>{});
  // Every data change brings the player back to the first bundle, as the list is filled anew.
  list_->JumpToTop();
  const std::vector<BaseRender*> cells = list_->GetAllItems();
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i]) cells[i]->SetName("discount_treasure_" + std::to_string(i + 1));
}

void BackStageDiscountTreasurePage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  list_.reset();
  view_ = nullptr;
}

// ---- Festival bag cells ----

void FestivalDiscountGiftBagItem::CreateChild() {
  SetContentSize({kW, kH});
  for (int i = 1; i <= kCells; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("ph_cell" + std::to_string(i));
    cell->SetScale(0.55);
    // The cells step 49 apart from x 8, so the first stands at 8, the second at 57 and the eighth
    // at 351, within the width of 400.
    cell->SetPosition(8 + 49 * (i - 1), kH / 2 - 22);
    // Hidden until OnFlush gives the cell an award, so an item without data shows no empty frames.
    cell->SetVisible(false);
    AddChild(cell.get(), 10);
    cells_.push_back(cell);
  }
}

void FestivalDiscountGiftBagItem::OnFlush() {
  const BsFestivalGiftBag* b = GetDataAs<BsFestivalGiftBag>();
  if (!b) return;
  // The loop runs over the cells, not the awards: a bag of three fills three cells and hides five,
  // and awards past the eighth are not shown.
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    // A shorter bag hides the cells beyond its awards rather than leaving a previous bag's.
    const bool has = k < b->awards_t.size();
    if (has) cells_[k]->SetData(b->awards_t[k]);
    cells_[k]->SetVisible(has);
  }
}

void BackStageFestivalGiftBagRender::CreateChild() {
  SetContentSize({kW, kH});
  // OnFlush finds this image again by its name, so the two names must stay the same.
  bs_row::Image(this, "gift_img", std::string(), kW / 2, kH / 2);
}

void BackStageFestivalGiftBagRender::OnFlush() {
  if (!GetDataAs<BsFestivalGiftBag>()) return;
  // The picture follows the cell's index, not the bag's own idx: index 2 loads
  // "festival_gift_bg2".
  if (auto* img = bs_row::Child<engine::ImageView>(*this, "gift_img"))
    img->LoadTexture(ResPath::GetBigPainting("festival_gift_bg" + std::to_string(GetIndex()), true));
}
