/*
 * Runs four activity pages: a money tree draw, a wish well, a board of group orders and a group
 * purchase. InitPage attaches a page to its view, builds lists and cells at the view's
 * placeholders and binds a data event; UpdateData requests fresh data, and the bound handler
 * redraws from the shared activity data when it changes. Clicks on the draw and wish buttons only
 * send requests, so the awards appear through that same event. DeleteMe undoes InitPage and clears
 * view_, which is what allows InitPage to run again.
 */
#include "game/operate_activity/operate_draw_pages.h"

#include <algorithm>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/placeholder_sized_rows.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tail_mask.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/pin_dan_qiang_gou_kind.h"
#include "game/operate_activity/kinds/pray_tree_kind.h"
#include "game/operate_activity/kinds/super_group_purchase_kind.h"
#include "game/operate_activity/kinds/wish_well_kind.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/device_platform.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;
using namespace operact_ui;

// Does nothing for a null view or a missing node, so callers can use it before the page is
// attached.
void RichAt(XuiBaseView* view, std::string_view name, const std::string& text, double size = 20,
            COLOR3B colour = COLOR3B::WHITE) {
  if (!view) return;
  if (auto* rich = view->GetNode<engine::RichText>(name)) RichTextUtil::ParseRichText(rich, text, size, colour);
}

using node_util::SetText;

// Copies id, count and bind flag only; the remaining wrapper fields keep their defaults.
ItemDataWrapper AsItem(const GiveGiftItem& g) {
  ItemDataWrapper w;
  w.item_id = g.item_id;
  w.num = g.num;
  w.is_bind = g.is_bind;
  return w;
}

// Item cells at the placeholders `prefix` + 1 .. n of the page, under `pane`.
std::vector<engine::RefPtr<BaseCell>> CellsAt(XuiBaseView& view, std::string_view pane, std::string_view prefix,
                                              int n) {
  // The result always has n entries, even where a placeholder is missing, so index i stands for
  // placeholder i + 1. The caller owns these references and gives them up through DropCells.
  std::vector<engine::RefPtr<BaseCell>> out;
  engine::Node* parent = view.GetNode(pane);
  for (int i = 1; i <= n; ++i) {
    const std::optional<XuiPlaceholder> ph = view.GetPlaceholder(std::string(prefix) + std::to_string(i));
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    // Cuts the leading "ph_" from the name: "ph_pray_cell_" with 1 becomes "pray_cell_1". A prefix
    // shorter than three characters would make substr throw.
    cell->SetName(std::string(prefix).substr(3) + std::to_string(i));
    if (ph) cell->SetPosition(ph->x, ph->y);
    if (parent) parent->AddChild(cell.get(), 10);
    out.push_back(cell);
  }
  return out;
}

// Each cell is taken off its parent first, because clearing the vector releases only the page's
// own references and would leave attached cells on the view.
void DropCells(std::vector<engine::RefPtr<BaseCell>>& cells) {
  for (auto& c : cells) c->RemoveFromParent();
  cells.clear();
}

}  // namespace

// ---- Money tree ----

std::string OperateActPrayTreePage::CostText(const nlohmann::json& exchange_entry, int cost_type) {
  // Begins with the money price, so a cost of 100 gives "100" followed directly by the money
  // type's name. The item price is added only if the entry has a first "consumes" element and that
  // item's config is found; further elements are not read.
  std::string text =
      std::to_string(operact::Int(&exchange_entry, "ExchangeCost")) + ShopData::GetMoneyTypeName(cost_type);
  const nlohmann::json* consume = operact::At(operact::List(&exchange_entry, "consumes"), 1);
  if (consume)
    if (ItemConfigPtr cfg = ItemData::Config(static_cast<int>(operact::Int(consume, "id"))))
      text +=
          FormatText(Language::Text("OperateActivity", "PrayTreeItemCost"), cfg->name, operact::Int(consume, "count"));
  return text;
}

void OperateActPrayTreePage::InitPage(XuiBaseView* view) {
  // A second call while attached is ignored; otherwise cells, lists and listeners would be created
  // twice.
  if (view_ || !view) return;
  view_ = view;
  cells_ = CellsAt(*view_, "layout_pray_money_tree", "ph_pray_cell_", kShowCells);
  pool_ = ListOver(*view_, "layout_pray_money_tree", "ph_pray_list",
                   PlaceholderSizedRows<OperateActPrayYBPoolRender>(view_->GetPlaceholder("ph_yb_award_render")),
                   ListView::Direction::Vertical, 2);
  TakeTailMask(pool_.get(), view_->GetNode("tail_mask"));
  result_ = MakeView<AwardResultWnd>();
  // Captures nothing and is copied into both callbacks below, since this local is gone by the time
  // the result window calls them.
  auto send = [](int kind) {
    if (OperateActivityCtrl::Instance)
      OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::PRAY_MONEY_TREE),
                                                      ID::PRAY_MONEY_TREE, 1, 1, kind);
  };
  result_->SetTenTimeFunc([send] { send(static_cast<int>(OpPrayTreeKind::PrayMoneyBuyType::TenTime)); });
  result_->SetOneMoreTimeFunc([send] { send(static_cast<int>(OpPrayTreeKind::PrayMoneyBuyType::OneTime)); });
  XUI::AddClickEventListener(view_->GetNode("btn_pray_one"), [this](engine::Node*) { OnPrayOneTime(); });
  XUI::AddClickEventListener(view_->GetNode("btn_pray_ten"), [this](engine::Node*) { OnPrayTenTime(); });
  XUI::AddClickEventListener(view_->GetNode("btn_praytree_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::GetByKey("OperateActivity", "Content", "1").value_or(""),
                                    Language::Get("OperateActivity", "Title", 1).value_or(""));
  });
  // The callback holds this, so the binding has to be released before the page goes away; DeleteMe
  // does that first.
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::PRAY_MONEY_TREE_DATA_CHANGE, [this] { OnDataChange(); }));
  // Draws from whatever data is already stored, as the event may have fired before the page was
  // bound.
  OnDataChange();
}

void OperateActPrayTreePage::UpdateData(const nlohmann::json& /*param_t*/) {
  // The description and static parts below come from data already held, so they are drawn without
  // waiting for the answer.
  ReqData(ID::PRAY_MONEY_TREE);
  RichAt(view_, "rich_pray_des", ActDesc(ID::PRAY_MONEY_TREE));
  SetStaticInfo();
}

void OperateActPrayTreePage::SetStaticInfo() {
  const OperateActivityData* d = Data();
  if (!view_ || !d || !d->GetActCfgByActID(ID::PRAY_MONEY_TREE)) return;
  const PrayTreeInfo info = d->Kind<OpPrayTreeKind>().GetPrayMoneyTreeCfgInfo();
  // Cells past the end of the list are cleared, so a shorter list leaves no item from an earlier
  // one. With 5 items, the cells from index 5 on are emptied.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (i < info.show_item_list.size()) {
      cells_[i]->SetData(AsItem(info.show_item_list[i]));
    } else {
      cells_[i]->ClearData();
    }
  }
  // Slot 0 is the single draw and slot 1 the ten-time draw. A missing exchange entry leaves its
  // string empty, which also blanks the label instead of keeping an old price.
  std::array<std::string, 2> cost;
  for (std::size_t i = 0; i < cost.size(); ++i) {
    const nlohmann::json* e = operact::At(&info.exchange, i + 1);
    if (e) cost[i] = CostText(*e, info.cost_type);
    SetText(view_, "txt_pray_cost_" + std::to_string(i + 1), cost[i]);
  }
  // The result window repeats the same two prices for its own draw-again buttons.
  if (result_) result_->SetCostStr(cost[0], cost[1]);
}

// Redraws the parts that change with server data, the pool list and the two totals; SetStaticInfo
// handles the items and prices.
void OperateActPrayTreePage::FlushInfo() {
  const OperateActivityData* d = Data();
  if (!view_ || !d || !d->GetActCfgByActID(ID::PRAY_MONEY_TREE)) return;
  const PrayTreeInfo info = d->Kind<OpPrayTreeKind>().GetPrayMoneyTreeCfgInfo();
  if (pool_) pool_->SetDataList(info.yb_pool_info);
  const auto [all, pool] = d->Kind<OpPrayTreeKind>().GetPrayMoneyAllSerData();
  SetText(view_, "txt_all_serv_pray_time", FormatText(Language::Text("OperateActivity", "PrayTreeTxt"), all));
  SetText(view_, "txt_awar_pool_yb_cnt", std::to_string(pool));
}

void OperateActPrayTreePage::OnDataChange() {
  // The totals are refreshed on every change, including those that bring no winnings and return
  // early below.
  FlushInfo();
  OperateActivityData* d = Data();
  if (!d) return;
  const auto [won, extras] = d->Kind<OpPrayTreeKind>().GetPrayMoneyGetAwardsInfo();
  // Extra awards come only with the awards they were won beside.
  if (won.empty()) return;
  if (result_) {
    std::vector<ItemDataWrapper> items;
    for (const GiveGiftItem& g : won) items.push_back(AsItem(g));
    result_->SetData(std::move(items));
    result_->Open();
  }
  for (const PrayExtraAward& e : extras)
    if (SysMsgCtrl::Instance)
      SysMsgCtrl::Instance->FloatingTopRightText(
          FormatText(Language::Text("OperateActivity", "PrayExtraAwarTip"), e.buy_idx, e.awar_cnt));
  // Emptied last, after awards and extras have been shown. If they stayed stored, the next data
  // change would open the window again for the same win.
  d->Kind<OpPrayTreeKind>().EmptyGetAwardsInfo();
}

void OperateActPrayTreePage::OnPrayOneTime() {
  // Set before the request goes out, so the window already knows the kind of draw when the answer
  // opens it.
  if (result_) result_->SetOperType(static_cast<int>(OpPrayTreeKind::PrayMoneyBuyType::OneTime));
  if (OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::PRAY_MONEY_TREE),
                                                    ID::PRAY_MONEY_TREE, 1, 1, 1);
}

// Works like OnPrayOneTime, except that the request ends in 2 instead of 1.
void OperateActPrayTreePage::OnPrayTenTime() {
  if (result_) result_->SetOperType(static_cast<int>(OpPrayTreeKind::PrayMoneyBuyType::TenTime));
  if (OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::PRAY_MONEY_TREE),
                                                    ID::PRAY_MONEY_TREE, 1, 1, 2);
}

void OperateActPrayTreePage::DeleteMe() {
  // Assigning an empty binding releases the old one, so no data change can reach the page while
  // its widgets are being dropped.
  binding_ = ScopedBinding();
  DropCells(cells_);
  pool_.reset();
  result_.reset();
  view_ = nullptr;
}

// ---- Wish well ----

OperateWishWellPage::~OperateWishWellPage() { timer_.Cancel(); }

void OperateWishWellPage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  if (!records_)
    records_ = ListOver(*view_, "layout_wish_well", "ph_wish_record_list",
                        PlaceholderSizedRows<RecordRender>(view_->GetPlaceholder("ph_record_content")),
                        ListView::Direction::Vertical, 0);
  if (records_) records_->SetMargin(2);
  cells_ = CellsAt(*view_, "layout_wish_well", "ph_wish_cell", kShowCells);
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(ID::WISH_WELL) : nullptr;
  // Each step tolerates a missing predecessor: without data, schedule entry or item list, the
  // award list is empty and the cells stay as built.
  const nlohmann::json* shows = cfg ? operact::List(cfg->config.get(), "showItemList") : nullptr;
  const std::vector<AwardRecord> awards =
      shows ? ReadAwardRecords(*shows, "wish well show items") : std::vector<AwardRecord>{};
  // Stops at the shorter of cells and awards, so surplus awards are not shown.
  for (std::size_t i = 0; i < cells_.size() && i < awards.size(); ++i) {
    AwardRecord a = awards[i];
    cells_[i]->SetData(ItemData::AwardToItem(a));
  }
  // Centres the anchor horizontally and keeps its vertical value, so text of changing length
  // spreads evenly to both sides of its position.
  for (std::string_view name : {"rich_wish_rest_get_info", "rich_next_add_one_time"})
    if (auto* rich = view_->GetNode<engine::RichText>(name)) rich->SetAnchorPoint({0.5, rich->GetAnchorPoint().y});
  if (PLATFORM_IS_ANDROID())
    if (engine::Node* info = view_->GetNode("rich_wish_rest_get_info"))
      info->SetPosition({info->GetPosition().x, info->GetPosition().y + 6});
  XUI::AddClickEventListener(view_->GetNode("layout_start_wish"), [this](engine::Node*) { OnStartWishClick(); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::WISH_WELL_DATA_CHANGE, [this] { OnWishWellDataChange(); }));
  // The timer passes true and the data handler false; that flag decides whether FlushRemainTime
  // may send a request.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(true); }, 1));
}

void OperateWishWellPage::UpdateData(const nlohmann::json& /*param_t*/) {
  ReqData(ID::WISH_WELL);
  RichAt(view_, "rich_wish_well_des", ActDesc(ID::WISH_WELL));
}

void OperateWishWellPage::FlushRemainTime(bool tick) {
  const OperateActivityData* d = Data();
  if (!view_ || !d) return;
  // Once all wishes have been granted there is nothing to count down to, so the line is blanked
  // and the request further down is never reached.
  if (d->Kind<OpWishWellKind>().IsGetAllWishCnt()) {
    shown_left_ = 0;
    RichAt(view_, "rich_next_add_one_time", "");
    return;
  }
  // An unknown rest time counts as 0 and so takes the same path as an expired one. In both cases
  // the text already on screen stays until new data arrives.
  const int left = d->Kind<OpWishWellKind>().GetWishWellAddCntRestTime().value_or(0);
  if (left > 0) {
    shown_left_ = left;
    RichAt(view_, "rich_next_add_one_time",
           FormatText(Language::Get("OperateActivity", "WishWellTexts", 1).value_or("%s"),
                      TimeUtil::FormatSecond2Str(left, 1)));
    return;
  }
  // One request per tick while the server's answer still says 0: a data change never asks, so an
  // answer that keeps 0 cannot start a loop at round-trip speed.
  if (tick) ReqData(ID::WISH_WELL);
}

void OperateWishWellPage::FlushInfo() {
  const OperateActivityData* d = Data();
  if (!view_ || !d) return;
  RichAt(view_, "rich_wish_rest_get_info",
         FormatText(Language::Get("OperateActivity", "WishWellTexts", 2).value_or("%d %d"),
                    d->Kind<OpWishWellKind>().GetWishWellRestWishCnt(),
                    d->Kind<OpWishWellKind>().GetWishWellAlreadyGetCnt()),
         20, COLOR3B::BRIGHT_GREEN);
  // Without record data the list keeps its current rows.
  if (records_ && d->Kind<OpWishWellKind>().GetWishWellRecordData())
    records_->SetDataList(*d->Kind<OpWishWellKind>().GetWishWellRecordData());
}

void OperateWishWellPage::OnWishWellDataChange() {
  // Passing false keeps this handler from answering a data change with another request.
  FlushRemainTime(false);
  FlushInfo();
}

void OperateWishWellPage::OnStartWishClick() {
  const OperateActivityData* d = Data();
  // Read before sending, and used only to decide on the effect: with 0 wishes left the request
  // still goes out but no animation plays.
  const int rest = d ? d->Kind<OpWishWellKind>().GetWishWellRestWishCnt() : 0;
  // Sent whatever the count says: the client's count may lag the server's new wishes.
  if (OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::WISH_WELL),
                                                    ID::WISH_WELL, 1, 1);
  if (rest <= 0 || !view_) return;
  engine::Node* pane = view_->GetNode("layout_wish_well");
  // Created on the first successful click and reused afterwards. It is centred on its placeholder:
  // x 100 and width 60 put it at 130. Without a placeholder it sits at 0, 0.
  if (!effect_ && pane) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_wish_well_effec");
    effect_ = HandleRenderUnit::CreateEffect({}, pane, 999, std::nullopt, 1, ph ? ph->x + ph->w / 2 : 0,
                                             ph ? ph->y + ph->h / 2 : 0);
    if (effect_) effect_->SetName("wish_well_effect");
  }
  if (!effect_) return;
  effect_->Stop();
  // Each play starts the effect again from its first frame.
  const AnimPath path = ResPath::GetEffectUiAnimPath(kEffectId);
  effect_->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
  ++effect_plays_;
}

void OperateWishWellPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  records_.reset();
  DropCells(cells_);
  // The effect hangs on a pane of the view, so it is detached explicitly; dropping the reference
  // alone would not take it off the pane.
  if (effect_) {
    effect_->Stop();
    effect_->RemoveFromParent();
  }
  effect_.reset();
  view_ = nullptr;
}

// ---- Group-order rush buy ----

PinDanQiangGouPage::~PinDanQiangGouPage() { timer_.Cancel(); }

void PinDanQiangGouPage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  if (engine::Node* bar = view_->GetNode("layout_pd_tabbar")) {
    // Tab numbers run from 1, and the click callback captures i by value so that each button keeps
    // its own number.
    for (int i = 1; i <= 2; ++i) {
      auto b = engine::MakeRef<engine::Button>();
      b->SetName("pd_tab_" + std::to_string(i));
      b->LoadTextures(ResPath::GetCommon("toggle_2_normal"));
      b->SetContentSize({120, 50});
      b->SetAnchorPoint({0, 0});
      // Buttons 120 wide at a step of 130 leave a gap of 10: the first starts at 0, the second at
      // 130.
      b->SetPosition({130.0 * (i - 1), 0});
      b->SetTitleText(Language::Get("OperateActivity", "PinDanTabGroup", i).value_or(""));
      b->SetTitleFontSize(18);
      bar->AddChild(b.get(), 5);
      XUI::AddClickEventListener(b.get(), [this, i](engine::Node*) { SelectTab(i); });
      tabs_.push_back(b);
    }
  }
  open_ = ListOver(*view_, "layout_pindan_qianggou", "ph_pd_qianggou_list", MakeRenderFactory<OperActPinDanRender>(),
                   ListView::Direction::Vertical, 3);
  // Both lists occupy the same placeholder, so exactly one may be visible at a time; SelectTab
  // sees to that. The second gets its own name below so the two can be told apart.
  mine_ = ListOver(*view_, "layout_pindan_qianggou", "ph_pd_qianggou_list", MakeRenderFactory<OperActMyPinDanRender>(),
                   ListView::Direction::Vertical, 3);
  if (mine_ && mine_->GetView()) mine_->GetView()->SetName("ph_pd_my_list");
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::PIN_DAN_DATA_CHANGE, [this] { OnDataChange(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  OnDataChange();
  // Called once the timer is stored, because FlushTime cancels that timer if no time is left.
  FlushTime();
  SelectTab(1);
}

void PinDanQiangGouPage::UpdateData(const nlohmann::json& /*param_t*/) {
  ReqData(ID::PINGDAN_QIANGGOU);
  // Each update returns the player to the first tab.
  SelectTab(1);
}

void PinDanQiangGouPage::SelectTab(int tab) {
  // Any value other than 2 selects tab 1, so tab_ is always 1 or 2 after this and one of the lists
  // is shown.
  tab_ = tab == 2 ? 2 : 1;
  if (open_ && open_->GetView()) open_->GetView()->SetVisible(tab_ == 1);
  if (mine_ && mine_->GetView()) mine_->GetView()->SetVisible(tab_ == 2);
  for (std::size_t i = 0; i < tabs_.size(); ++i)
    if (auto* b = dynamic_cast<engine::Button*>(tabs_[i].get()))
      b->SetTitleColor(static_cast<int>(i) + 1 == tab_ ? engine::Color3B{255, 227, 140}
                                                       : engine::Color3B{135, 122, 105});
}

void PinDanQiangGouPage::OnDataChange() {
  const OperateActivityData* d = Data();
  if (!d) return;
  // A list that has not arrived is shown as empty, which also removes rows from before.
  if (open_)
    open_->SetDataList(d->Kind<OpPinDanQiangGouKind>().GetCurPinDanList().value_or(std::vector<PinDanOrder>{}));
  if (mine_) mine_->SetDataList(d->Kind<OpPinDanQiangGouKind>().GetMyPinDanList().value_or(std::vector<PinDanOrder>{}));
}

void PinDanQiangGouPage::FlushTime() {
  OperateActivityData* d = Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::PINGDAN_QIANGGOU) : std::string();
  // An empty string, which missing data gives too, ends the ticking, and the label keeps its last
  // text.
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  // The time label is optional in the layout, so its presence is checked before it is written.
  if (view_ && view_->GetNodeList().count("text_pd_qianggou_time")) SetText(view_, "text_pd_qianggou_time", left);
}

void PinDanQiangGouPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  // The buttons belong to the view's tab bar as well; left there, they would be joined by a second
  // pair at the next InitPage.
  for (auto& t : tabs_) t->RemoveFromParent();
  tabs_.clear();
  open_.reset();
  mine_.reset();
  view_ = nullptr;
}

// ---- Super group purchase ----

void SuperGroupPurchasePage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  tiers_ = ListOver(*view_, "layout_super_group_purchase", "ph_super_group_award_list",
                    MakeRenderFactory<SuperGroupPurchaseAwardRender>(), ListView::Direction::Horizontal, 10);
  // The strip takes its tiers' taps (a list tells a tap from a drag): a tap claims or previews.
  if (tiers_)
    tiers_->SetSelectCallBack([](BaseRender* cell, int /*index*/) {
      // The callback receives the general row type, and the cast skips a null cell or one of
      // another type.
      if (auto* tier = dynamic_cast<SuperGroupPurchaseAwardRender*>(cell)) tier->OnColumnClick();
    });
  engine::Node* pane = view_->GetNode("layout_super_group_purchase");
  const std::optional<XuiPlaceholder> area = view_->GetPlaceholder("ph_list_super_group_purchase");
  const std::optional<XuiPlaceholder> cell = view_->GetPlaceholder("ph_super_group_buy_item");
  // The grid needs both its parent pane and its area; if either is missing, items_ stays null and
  // later code skips it.
  if (pane && area) {
    items_ = std::make_unique<GridScroll>();
    // Two columns share the area's width, so 400 gives 200 each. The row step is the cell height
    // plus 8, for example 98 for a cell 90 high, with the item's own kH standing in when the
    // placeholder is absent.
    items_->Create(pane, area->x, area->y, area->w, area->h, 2, area->w / 2,
                   (cell ? cell->h : SuperGroupChosenItem::kH) + 8, MakeRenderFactory<SuperGroupChosenItem>(), 10);
    if (items_->GetView()) items_->GetView()->SetName("ph_list_super_group_purchase");
  }
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SUPER_GROUP_PURCHASE_DATA_CHANGE, [this] { OnDataChange(); }));
  OnDataChange();
}

void SuperGroupPurchasePage::UpdateData(const nlohmann::json& /*param_t*/) {
  RichAt(view_, "rich_super_group_purchase_des", ActDesc(ID::SUPER_GROUP_PURCHASE));
  ReqData(ID::SUPER_GROUP_PURCHASE);
}

void SuperGroupPurchasePage::OnDataChange() {
  const OperateActivityData* d = Data();
  if (!view_ || !d) return;
  RichAt(view_, "rich_super_total_buy_time",
         FormatText(Language::Get("OperateActivity", "GroupPurchaseTexts", 1).value_or("%d"),
                    d->Kind<OpSuperGroupPurchaseKind>().GetSuperGroupPurchaseAllBuyTime()));
  if (items_) {
    // Has to be read before SetDataList, since afterwards the count reflects the new rows.
    const bool was_empty = items_->GetCount() == 0;
    items_->SetDataList(d->Kind<OpSuperGroupPurchaseKind>().GetSuperGroupPurchaseChosenItems());
    // The first filling starts at the top; later ones keep the player's scroll.
    if (was_empty) items_->JumpToTop();
  }
  if (tiers_) {
    std::vector<GroupPurchaseTier> tiers;
    // Only the tiers are passed on, in the container's iteration order; their keys are dropped.
    for (const auto& [idx, t] : d->Kind<OpSuperGroupPurchaseKind>().GetSuperGroupPurchaseStandardData())
      tiers.push_back(t);
    tiers_->SetDataList(tiers);
  }
}

void SuperGroupPurchasePage::DeleteMe() {
  // The binding goes first, so no data change can arrive while the lists are being released.
  // Clearing view_ last lets InitPage attach the page again.
  binding_ = ScopedBinding();
  tiers_.reset();
  items_.reset();
  view_ = nullptr;
}
