/*
 * Drives the two pray tree pages and the pool tier cells they show. InitPage builds the cells, the
 * result window, the button handlers and the event binding. UpdateData asks for the data and
 * writes the description, shown items and costs. A data event then refreshes the time, the tiers
 * and the totals, and opens the result window when a pray has brought awards. The traits choose
 * the tree, and a source in them stands in for the back-stage model when reading, sending and
 * listening. UpdateData and data events do nothing while view_ is null, that is, before InitPage
 * and after DeleteMe.
 */
#include "game/back_stage_activity/back_stage_pray_tree_pages.h"

#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/pray_tree_kind.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "core/render_unit.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using BuyType = BsPrayTreeKind::PrayMoneyBuyType;

// source is left out and so null, which sends this tree's reads and requests to the back-stage
// model.
const BsPrayTreeTraits kFirst{ID::PRAY_MONEY_TREE,  false,           "layout_pray_money_tree", "ph_pray_cell_",
                              "txt_pray_rest_time", "rich_pray_des", "btn_pray_one",           "btn_pray_ten",
                              "btn_praytree_help",  "txt_pray_cost_"};
}  // namespace

// ---- Tier cell ----

void BsPrayPoolRender::CreateChild() {
  // The nodes are found again by name in OnFlush and CreateSelectEffect, so a name changed here
  // must change there too. The icon and the stamp share one centre, (45, 84) from 90 / 2 and 130 -
  // 46, which puts the stamp on the icon.
  SetContentSize({kW, kH});
  auto icon = bs_row::Image(this, "img_icon", std::string(), kW / 2, kH - 46, 2);
  icon->SetTouchEnabled(true);
  XUI::AddClickEventListener(icon.get(), [this](engine::Node*) { OnShowTips(); });
  bs_row::Image(this, "img_stamp", ResPath::GetCommon("stamp_47"), kW / 2, kH - 46, 5);
  auto cond = engine::Layout::Create();
  cond->SetName("layout_cond");
  cond->SetContentSize({kW, 50});
  AddChild(cond.get(), 3);
  bs_row::Label(cond.get(), "txt_buy_cnt", 18, kW / 2, 40);
  // The VIP condition wraps within the cell.
  auto vip = bs_row::Label(cond.get(), "txt_vip", 13, kW / 2, 14);
  vip->SetTextAreaSize({kW, 30});
  vip->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  bs_row::Btn(this, "btn_fetch", kW / 2, 26, Language::Text("BackStageActivity", "DailyGet"));
  XUI::AddClickEventListener(GetChildByName("btn_fetch"), [this](engine::Node*) { OnFetchClicked(); });
}

// The state decides what shows: CAN shows the fetch button alone, FETCHED the stamp with the
// condition texts, and other states the condition texts alone. The button and the condition block
// overlap at the foot of the cell, so they must stay mutually exclusive.
void BsPrayPoolRender::OnFlush() {
  const BsPrayPoolTier* t = GetDataAs<BsPrayPoolTier>();
  if (!t) return;
  if (auto* icon = bs_row::Child<engine::ImageView>(*this, "img_icon")) icon->LoadTexture(ResPath::GetItem(t->icon));
  bs_row::ShowNode(*this, "img_stamp", t->state == PRAY_MONEY_TREE_FETCH_STATE::FETCHED);
  bs_row::ShowNode(*this, "btn_fetch", t->state == PRAY_MONEY_TREE_FETCH_STATE::CAN);
  bs_row::ShowNode(*this, "layout_cond", t->state != PRAY_MONEY_TREE_FETCH_STATE::CAN);
  engine::Node* cond = GetChildByName("layout_cond");
  if (!cond) return;
  // The second tree counts its threshold in score, the first in a number of prays followed by the
  // count word.
  auto* count = dynamic_cast<engine::Text*>(cond->GetChildByName("txt_buy_cnt"));
  if (count)
    count->SetString(second_ ? FormatText(bs_row::Lang("Score"), t->buy_cnt)
                             : std::to_string(t->buy_cnt) + Language::Text("Common", "Count"));
  if (auto* vip = dynamic_cast<engine::Text*>(cond->GetChildByName("txt_vip"))) {
    vip->SetString(FormatText(bs_row::Lang("VipCond"), t->vip_lv));
    // The first tree shows the VIP line even for level 0; the second hides it unless a level above
    // 0 is required.
    vip->SetVisible(!second_ || t->vip_lv > 0);
  }
}

// The cell's index travels as the award index, with operation 2 for a fetch; the pray buttons send
// operation 1. The first tree's cells get their index, from 1, in CreateShowItemsList.
void BsPrayPoolRender::OnFetchClicked() {
  bs_row::Operate(second_ ? ID::PRAY_MONEY_TREE_2 : ID::PRAY_MONEY_TREE, GetIndex(), 2);
}

// Selection runs before the tip and does not depend on it, so a cell without data can still be
// selected but opens no tip. The page hands the callback to the fixed cells of the first tree;
// without one a click just opens the tip.
void BsPrayPoolRender::OnShowTips() {
  const BsPrayPoolTier* t = GetDataAs<BsPrayPoolTier>();
  if (on_click_) on_click_(this);
  if (t && TipsCtrl::Instance) TipsCtrl::Instance->OpenPrayTreeTip(t->tips);
}

void BsPrayPoolRender::CreateSelectEffect() {
  engine::Node* icon = GetChildByName("img_icon");
  if (!icon) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  // The 80 by 80 frame is centred on the icon, whose position is read once here, and 999 keeps it
  // above the cell's other children. Keeping it in select_effect lets the base class find it.
  auto frame = engine::ImageView::Create(ResPath::GetCommon("cell_select_bg_2"));
  frame->SetScale9Enabled(true);
  frame->SetName("select_effect");
  frame->SetContentSize({80, 80});
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(icon->GetPosition());
  AddChild(frame, 999);
  select_effect = frame;
}

// ---- Page ----

BackStageActPrayTreePage::BackStageActPrayTreePage() : BsPrayTreePage(kFirst) {}
// The second flag changes more than the node names: the tiers scroll in a grid, costs leave out
// the item, the help button is hidden and the player's score replaces the server-wide totals.
const BsPrayTreeTraits BackStageActPrayTreePageTwo::kTraits{ID::PRAY_MONEY_TREE_2,
                                                            true,
                                                            "layout_pray_money_tree_2",
                                                            "ph_pray2_cell_",
                                                            "txt_pray2_rest_time",
                                                            "rich_pray2_des",
                                                            "btn_pray2_one",
                                                            "btn_pray2_ten",
                                                            "btn_praytree2_help",
                                                            "txt_pray2_cost_"};

BackStageActPrayTreePageTwo::BackStageActPrayTreePageTwo() : BsPrayTreePage(kTraits) {}

// Puts the cost directly before the money's name, then adds the first consumed item when with_item
// is set. A missing or empty consumes list, or an item without a configuration, leaves the money
// part alone.
std::string BsPrayTreePage::CostText(const nlohmann::json& exchange_entry, int cost_type, bool with_item) {
  std::string text =
      std::to_string(bs_cfg::Int(&exchange_entry, "ExchangeCost")) + ShopData::GetMoneyTypeName(cost_type);
  if (!with_item) return text;
  const std::optional<nlohmann::json> consumes = bs_cfg::List(&exchange_entry, "consumes");
  const nlohmann::json* first = consumes ? bs_cfg::At(*consumes, 1) : nullptr;
  if (!first) return text;
  // The id is read as 64 bits and clamped before narrowing, so a bad value cannot wrap round to
  // another item: 4294967297 becomes INT32_MAX, where a plain cast would give 1.
  const int id = static_cast<int>(std::clamp<std::int64_t>(bs_cfg::Int(first, "id"), 0, INT32_MAX));
  if (const ItemConfigPtr cfg = ItemData::Config(id))
    text += FormatText(bs_row::Lang("PrayTreeItemCost"), cfg->name, bs_cfg::Int(first, "count"));
  return text;
}

// Without a model the result is an empty info. SetStaticInfo and FlushInfo take three empty lists
// to mean that nothing has been configured yet and leave the nodes as they are.
BsPrayTreeInfo BsPrayTreePage::Tree() const {
  if (traits_.source) return traits_.source->tree();
  const BackStageActivityData* d = bs_row::Data();
  if (!d) return {};
  return traits_.second ? d->Kind<BsPrayTreeKind>().GetPrayMoneyTreeCfgInfoTwo()
                        : d->Kind<BsPrayTreeKind>().GetPrayMoneyTreeCfgInfo();
}

// A source sends through its own framework. The back-stage path first needs the command id of an
// open activity, and without one the request is silently dropped.
void BsPrayTreePage::Send(int award_index, int oper_type, int oper_time) const {
  if (traits_.source) {
    Source().Operate({.award_index = award_index, .oper_type = oper_type, .oper_time = oper_time});
    return;
  }
  BackStageActivityData* d = bs_row::Data();
  if (!d) return;
  if (const std::optional<int> cmd = d->GetOneOpenActCmdID(traits_.act_id))
    bs_row::Ctrl()->ReqBackStageActOpr(*cmd, traits_.act_id, award_index, oper_type, oper_time);
}

void BsPrayTreePage::InitPage(XuiBaseView* view) {
  // A second call on a live page must not build the cells and bindings again; DeleteMe clears
  // view_ and so allows a new start.
  if (view_ || !view) return;
  view_ = view;
  CreateShowItemsList();
  result_ = MakeView<AwardResultWnd>();
  // The window's buttons repeat the pray through the same Send as the page's buttons. Only the
  // first tree offers one more single pray.
  result_->SetTenTimeFunc([this] { Send(1, 1, static_cast<int>(BuyType::TenTime)); });
  if (!traits_.second) result_->SetOneMoreTimeFunc([this] { Send(1, 1, static_cast<int>(BuyType::OneTime)); });
  XUI::AddClickEventListener(view_->GetNode(traits_.one_btn), [this](engine::Node*) { OnPrayOneTime(); });
  XUI::AddClickEventListener(view_->GetNode(traits_.ten_btn), [this](engine::Node*) { OnPrayTenTime(); });
  XUI::AddClickEventListener(view_->GetNode(traits_.help_btn), [this](engine::Node*) { OnHelp(); });
  if (engine::Node* help = view_->GetNode(traits_.help_btn)) help->SetVisible(!traits_.second);
  // The source is tested first because a tree on another framework may also have second set, and
  // must then listen to its own event.
  binding_ = ScopedBinding(GlobalEventSystem::Bind(traits_.source   ? *traits_.source->event
                                                   : traits_.second ? E::PRAY_MONEY_TREE_DATA_CHANGE_2
                                                                    : E::PRAY_MONEY_TREE_DATA_CHANGE,
                                                   [this] { OnDataChange(); }));
  time_.Start(view_, Source(), std::string(traits_.time_label));
  // Draws what the model already holds, since the event reports later changes only. This comes
  // last because it uses the cells, the result window and the timer made above.
  OnDataChange();
}

void BsPrayTreePage::CreateShowItemsList() {
  engine::Node* layout = view_->GetNode(traits_.layout);
  if (!layout) return;
  // A missing placeholder is skipped and the later cells move up in cells_. Without placeholder 3,
  // the cell named 4 is cells_[2] and shows the third item.
  for (int i = 1; i <= kShowCells && cells_.size() < kShowCells; ++i) {
    const std::optional<XuiPlaceholder> ph =
        view_->GetPlaceholder(std::string(traits_.cell_prefix) + std::to_string(i));
    if (!ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("pray_show_cell_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    HandleRenderUnit::CreateEffect(std::to_string(kShowEffect), cell.get(), 210);
    layout->AddChild(cell.get(), 100);
    cells_.push_back(cell);
  }
  auto on_click = [this](BsPrayPoolRender* c) { OnYbPoolAwardRenderClicked(c); };
  if (!traits_.second) {
    const std::optional<XuiPlaceholder> size = view_->GetPlaceholder("ph_yb_award_render");
    for (int i = 1; i <= kFixedTiers; ++i) {
      const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_yb_award_" + std::to_string(i));
      if (!ph || !size) continue;
      auto cell = engine::MakeRef<BackStageActPrayYBPoolRender>();
      cell->Build();
      cell->SetName("pray_tier_" + std::to_string(i));
      cell->SetIndex(i);
      cell->SetPosition(ph->x, ph->y);
      cell->SetClickCallback(on_click);
      // Stays hidden until FlushInfo has a tier for it; TierCells relies on this to leave out
      // unused cells.
      cell->SetVisible(false);
      layout->AddChild(cell.get(), 100);
      tiers_.push_back(cell);
    }
    return;
  }
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_pray2_grid");
  const std::optional<XuiPlaceholder> item = view_->GetPlaceholder("ph_yb2_award_render");
  if (!ph || !item) return;
  grid_ = std::make_unique<GridScroll>();
  // Each cell gets 5 more in height than its placeholder, so 130 would become 135. A source brings
  // its own cells because fill_pool fills the grid with that framework's own rows, and the two
  // must match.
  grid_->Create(layout, ph->x, ph->y, ph->w, ph->h, 3, item->w, item->h + 5,
                traits_.source ? traits_.source->pool_cells() : MakeRenderFactory<BackStageActPrayYBPoolRenderTwo>(),
                50);
  if (grid_->GetView()) grid_->GetView()->SetName("ph_pray2_grid_grid");
  // The second tree's grid selects nothing.
  grid_->SetSelectCallBack([](BaseRender*, int) {});
}

// The description, shown items and costs are written here and not on data events, so a change in
// them appears at the next UpdateData.
void BsPrayTreePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  Source().AskData();
  if (auto* r = view_->GetNode<engine::RichText>(traits_.desc))
    RichTextUtil::ParseRichText(r, Source().ActDesc(), traits_.second ? 20 : 24,
                                traits_.second ? COLOR3B::GREEN : COLOR3B::YELLOW);
  SetStaticInfo();
}

void BsPrayTreePage::SetStaticInfo() {
  if (!view_) return;
  const BsPrayTreeInfo t = Tree();
  if (t.yb_pool_info.empty() && t.show_item_list.empty() && t.exchange.empty()) return;
  // Cells past the end of the list are cleared so that no old item stays: with five items, cells
  // six and seven are emptied. Items beyond the last cell are not shown.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (i < t.show_item_list.size()) cells_[i]->SetData(t.show_item_list[i]);
    else cells_[i]->ClearData();
  }
  // Entry 1 is the single pray and entry 2 the ten-pray. A missing entry leaves its string empty,
  // which also blanks the text on the page.
  std::string costs[2];
  for (std::size_t k = 0; k < 2; ++k) {
    if (const nlohmann::json* e = bs_cfg::At(t.exchange, k + 1)) costs[k] = CostText(*e, t.cost_type, !traits_.second);
    if (auto* txt = view_->GetNode<engine::Text>(std::string(traits_.cost_prefix) + std::to_string(k + 1)))
      txt->SetString(costs[k]);
  }
  // The window gets the same strings as the page, so both show the same price.
  if (result_) result_->SetCostStr(costs[0], costs[1]);
}

// The grid's cells come back as they are, while the fixed ones are filtered to those that hold a
// tier. The pointers are borrowed and must not be kept past DeleteMe.
std::vector<BaseRender*> BsPrayTreePage::TierCells() const {
  if (grid_) return grid_->GetAllItems();
  std::vector<BaseRender*> out;
  for (const auto& c : tiers_)
    if (c->IsVisible()) out.push_back(c.get());
  return out;
}

void BsPrayTreePage::FlushInfo() {
  if (!view_) return;
  const BsPrayTreeInfo t = Tree();
  // A source delivers its tree without the pool, so the shown items or the costs must be there for
  // its page to pass this test.
  if (t.yb_pool_info.empty() && t.show_item_list.empty() && t.exchange.empty()) return;
  if (grid_) {
    if (traits_.source) traits_.source->fill_pool(*grid_);
    else grid_->SetDataList(t.yb_pool_info);
    // The names are given again after each fill, counting from 1, because filling may change the
    // grid's cells.
    const std::vector<BaseRender*> cells = grid_->GetAllItems();
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (cells[i]) cells[i]->SetName("pray2_tier_" + std::to_string(i + 1));
  } else {
    // With four tiers, cells five and six are hidden; tiers beyond the fixed cells are not shown.
    for (std::size_t i = 0; i < tiers_.size(); ++i) {
      const bool has = i < t.yb_pool_info.size();
      if (has) tiers_[i]->SetData(t.yb_pool_info[i]);
      tiers_[i]->SetVisible(has);
    }
  }
  // A source's page ends here, as everything below reads the back-stage model.
  if (traits_.source) {
    if (auto* s = view_->GetNode<engine::Text>("txt_pray2_my_score"))
      s->SetString(std::to_string(traits_.source->my_score()));
    return;
  }
  const BackStageActivityData* d = bs_row::Data();
  if (!d) return;
  if (traits_.second) {
    if (auto* s = view_->GetNode<engine::Text>("txt_pray2_my_score"))
      s->SetString(std::to_string(d->Kind<BsPrayTreeKind>().GetPrayMoneyTreeTwoMyScore()));
    return;
  }
  const auto [all, pool] = d->Kind<BsPrayTreeKind>().GetPrayMoneyAllSerData();
  if (auto* s = view_->GetNode<engine::Text>("txt_all_serv_pray_time")) s->SetString(std::to_string(all));
  if (auto* s = view_->GetNode<engine::Text>("txt_awar_pool_yb_cnt")) s->SetString(std::to_string(pool));
}

// Refreshes the time and the tiers on each event, then opens the result window only if there are
// awards not yet shown.
void BsPrayTreePage::OnDataChange() {
  if (!view_) return;
  time_.Flush();
  FlushInfo();
  if (traits_.source) {
    // Taking the awards also empties them in the source, so this path needs no clearing step.
    std::vector<ItemDataWrapper> won = traits_.source->take_won();
    if (won.empty() || !result_) return;
    result_->SetData(std::move(won));
    result_->Open();
    return;
  }
  BackStageActivityData* d = bs_row::Data();
  if (!d) return;
  // Only the first tree has extra awards; for the second the list stays empty and the loop below
  // does nothing.
  std::vector<ItemDataWrapper> won;
  std::vector<BsPrayExtraAwardRec> extras;
  if (traits_.second) won = d->Kind<BsPrayTreeKind>().GetPrayMoneyGetAwardsInfoTwo();
  else std::tie(won, extras) = d->Kind<BsPrayTreeKind>().GetPrayMoneyGetAwardsInfo();
  // Extra awards float only beside the awards they came with.
  if (won.empty()) return;
  if (result_) {
    result_->SetData(std::move(won));
    result_->Open();
  }
  for (const BsPrayExtraAwardRec& e : extras)
    if (SysMsgCtrl::Instance)
      SysMsgCtrl::Instance->FloatingTopRightText(FormatText(bs_row::Lang("PrayExtraAwarTip"), e.buy_idx, e.awar_cnt));
  // The awards must be cleared once shown, otherwise the next data event, such as one after a tier
  // fetch, would open the window with them again.
  if (traits_.second) d->Kind<BsPrayTreeKind>().EmptyGetAwardsInfoTwo();
  else d->Kind<BsPrayTreeKind>().EmptyGetAwardsInfo();
}

void BsPrayTreePage::OnPrayOneTime() {
  if (!Source().CanSend()) return;
  // The window learns the kind of pray before the request goes out, so it is set by the time the
  // awards arrive. The second tree leaves this out.
  if (result_ && !traits_.second) result_->SetOperType(static_cast<int>(BuyType::OneTime));
  Send(1, 1, static_cast<int>(BuyType::OneTime));
}

void BsPrayTreePage::OnPrayTenTime() {
  if (!Source().CanSend()) return;
  if (result_ && !traits_.second) result_->SetOperType(static_cast<int>(BuyType::TenTime));
  Send(1, 1, static_cast<int>(BuyType::TenTime));
}

// A text missing from the language table becomes an empty string, so the tip still gets both
// parts.
void BsPrayTreePage::OnHelp() {
  if (!DescTip::Instance) return;
  DescTip::Instance->SetContent(Language::GetByKey("BackStageActivity", "Content", "1").value_or(""),
                                Language::Get("BackStageActivity", "Title", 1).value_or(""));
}

// Keeps at most one fixed cell selected by releasing the old one first. A click on the selected
// cell changes nothing. selected_ does not own the cell, which lives in tiers_.
void BsPrayTreePage::OnYbPoolAwardRenderClicked(BsPrayPoolRender* cell) {
  if (!cell || cell == selected_) return;
  if (selected_) selected_->SetSelect(false);
  selected_ = cell;
  cell->SetSelect(true);
}

void BsPrayTreePage::DeleteMe() {
  // The event and the timer go first so that neither can reach a page half taken down.
  binding_ = ScopedBinding();
  time_.Cancel();
  // The layout holds the cells as well, so they must leave it before the page lets go of its
  // references.
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  for (auto& c : tiers_) c->RemoveFromParent();
  tiers_.clear();
  // Points into tiers_, just cleared, and would otherwise dangle.
  selected_ = nullptr;
  grid_.reset();
  result_.reset();
  view_ = nullptr;
}
