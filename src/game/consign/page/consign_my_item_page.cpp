/*
 * Draws the player's side of the market: the bag items open for sale, the player's own listings
 * and the finished deals. Pages build their grids and lists in InitPage from placeholders of the
 * view, then push rows from ConsignData into them; row classes turn one data record into texts
 * when flushed. The sell page asks the server for the listings once per InitPage, then redraws
 * from the stored copy on an event and on a timer. Remaining time and the take-back operation both
 * compare a listing's expiry with the server clock. DeleteMe undoes InitPage, which calls it
 * first.
 */
#include "game/consign/page/consign_my_item_page.h"

#include <cstdio>

#include "game/bag/bag_grid_cell.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_event_type.h"
#include "game/consign/consign_time.h"
#include "game/consign/page/consign_buy_item_page.h"
#include "game/consign/trade_tip_sources.h"
#include "game/time/time_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

using json = nlohmann::json;

// Six lowercase hex digits for rich text; the mask drops anything above 24 bits, so 0xff00ff00
// gives "00ff00" and small values keep their leading zeros.
std::string Hex6(std::uint32_t colour) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06x", colour & 0xffffffu);
  return hex;
}

}  // namespace

// ---- own listing ----

int ConsignRender::CancelOperation(const ConsignListingInfo& l, std::int64_t now) {
  // remain_time is a point on the server clock, not a duration: with 1000, a now of 999 gives 0
  // and 1000 gives 1. RemainText uses the same test, so both must change together.
  return l.remain_time <= now ? 1 : 0;
}

// The time-out text at or past expiry, otherwise the formatted difference, which is at least 1
// second by then.
std::string ConsignRender::RemainText(const ConsignListingInfo& l, std::int64_t now) {
  if (l.remain_time <= now) return Language::Text("Consign", "TimeOut");
  // Wide: a far expiry minus a negative clock stays in range.
  const __int128 left = static_cast<__int128>(l.remain_time) - now;
  return TimeUtil::FormatSecond2Str(static_cast<double>(left), 1);
}

// The frame is 15 wider and 18 taller than the background, so 420 by 100 becomes 435 by 118. The
// centre goes through world space because the background's own position is relative to its parent,
// while the frame is added to this row.
void ConsignRender::CreateSelectEffect() {
  engine::Node* bg = FindNode("img9_bg");
  // Remembers a request that came too early; CreateChild reads the flag once the layout exists.
  cache_select_ = !bg;
  if (!bg) return;
  auto frame = engine::ImageView::Create(ResPath::GetCommon("img9_173"));
  frame->SetScale9Enabled(true);
  frame->SetName("select_effect");
  const engine::Size s = bg->GetContentSize();
  frame->SetContentSize({s.width + 15, s.height + 18});
  frame->SetAnchorPoint({0.5, 0.5});
  const engine::Rect box = bg->GetBoundingBoxInWorld();
  const engine::Vec2 centre = ConvertToNodeSpace({box.MinX() + box.size.width / 2, box.MinY() + box.size.height / 2});
  frame->SetPosition(centre.x, centre.y);
  AddChild(frame, 999);
  select_effect = frame;
}

void ConsignRender::CreateChild() {
  BuildFromLayout();
  // The selection may have changed since the early request, so the late frame takes its visibility
  // from the current state.
  if (cache_select_) {
    CreateSelectEffect();
    if (select_effect) select_effect->SetVisible(IsSelect());
  }
  if (engine::Node* ph = FindNode("ph_item_path")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->Build();
    cell_->SetAnchorPoint({0.5, 0.5});
    const engine::Size s = ph->GetContentSize();
    // The cell is anchored at its middle, hence the half sizes: a placeholder at x 10 and 80 wide
    // puts it at x 50.
    cell_->SetPosition(ph->GetPosition().x + s.width / 2, ph->GetPosition().y + s.height / 2);
    AddChild(cell_, 103);
  }
  // Listing and clock are read at the click, not when the button is wired. A row given other data
  // acts on that data, and a listing that ran out since the last flush is sent with operation 1
  // even if its text still shows time left.
  XUI::AddClickEventListener(FindNode("btn_remove"), [this](engine::Node*) {
    const auto* l = GetDataAs<ConsignListingInfo>();
    if (!l || !ConsignCtrl::Instance) return;
    ConsignCtrl::Instance->SendCancelConsignItemReq(l->item_data.series.value_or(ItemSeries::Empty()), l->item_handle,
                                                    CancelOperation(*l, TimeCtrl::ServerNowSeconds()));
  });
}

void ConsignRender::OnFlush() {
  SetName("my_listing_" + std::to_string(GetIndex()));
  const auto* l = GetDataAs<ConsignListingInfo>();
  if (!l) return;
  if (cell_) cell_->SetData(l->item_data);
  // The config attached to the item wins over the lookup by id; with neither, the name is blank.
  const ItemConfigPtr cfg = l->item_data.stdItem ? l->item_data.stdItem : ItemData::Config(l->item_data.item_id);
  if (auto* t = FindNode<engine::Text>("txt_item_name")) t->SetString(cfg ? cfg->name : std::string());
  // Unit price here, whole stack below: 3 items for 300 show 100 and 300.
  if (auto* t = FindNode<engine::Text>("txt_sell_price")) t->SetString(std::to_string(BuyItemRender::UnitPrice(*l)));
  if (auto* t = FindNode<engine::Text>("txt_sell_price_2")) t->SetString(std::to_string(l->item_price));
  if (auto* t = FindNode<engine::Text>("txt_remain_time")) t->SetString(RemainText(*l, TimeCtrl::ServerNowSeconds()));
}

// ---- deal row ----

std::string ConsignRecordRender::RecordText(const ConsignRecordInfo& r) {
  // A deal type without a format yields an empty line.
  const std::optional<std::string> format = Language::Get("Consign", "RecordFormats", r.type);
  if (!format) return {};
  const ItemConfigPtr cfg = r.item_data.stdItem ? r.item_data.stdItem : ItemData::Config(r.item_data.item_id);
  // The argument order is fixed by the format texts. Both names are escaped because the result is
  // parsed as rich text, where markup inside a name would otherwise take effect. An unknown item
  // gets white and an empty name.
  return FormatText(*format, ConsignLocalTime(r.deal_time, "%Y-%m-%d %H:%M:%S"), RichTextUtil::Escape(r.name),
                    Hex6(cfg ? cfg->color : 0xffffffu), RichTextUtil::Escape(cfg ? cfg->name : std::string()),
                    RichTextUtil::MakeParseItemParamsStr(r.item_data), r.item_data.num);
}

void ConsignRecordRender::CreateChild() { BuildFromLayout(); }

void ConsignRecordRender::OnFlush() {
  SetName("record_row_" + std::to_string(GetIndex()));
  const auto* r = GetDataAs<ConsignRecordInfo>();
  auto* rich = FindNode<engine::RichText>("rich_txt_record");
  if (!r || !rich) return;
  RichTextUtil::ParseRichText(rich, RecordText(*r), 22);
}

// ---- sell page ----

void ConsignMyItemPage::InitPage(XuiBaseView* view) {
  // Must precede the assignment, since DeleteMe also clears view_; it keeps a repeated InitPage
  // from stacking a second set of views.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* root = view_->GetNode("layout_consign_item");
  if (const std::optional<XuiPlaceholder> area = view_->GetPlaceholder("ph_grid_consign"); root && area) {
    BaseGrid::Config cfg;
    cfg.col = kCols;
    cfg.row = kRows;
    cfg.w = area->w;
    cfg.h = area->h;
    // 72 cells are four times the 3 by 6 block.
    cfg.cell_count = kCells;
    cfg.itemRender = [] { return engine::RefPtr<BaseRender>(engine::MakeRef<GridCell>()); };
    consign_bag_grid_ = std::make_unique<BaseGrid>();
    consign_bag_grid_->CreateCells(cfg);
    consign_bag_grid_->SetGridName("consign_bag_grid");
    consign_bag_grid_->GetView()->SetPosition(area->x, area->y);
    consign_bag_grid_->GetView()->SetName("consign_bag_grid");
    root->AddChild(consign_bag_grid_->GetView(), 999);
    consign_bag_grid_->SetSelectCallBack([](BaseRender* cell) {
      const auto* item = cell ? cell->GetDataAs<ItemDataWrapper>() : nullptr;
      // Cells without a real item open no tip.
      if (!item || item->item_id <= 0 || !TipsCtrl::Instance) return;
      TipsCtrl::Instance->OpenItem(*item, EquipTip::FROM_BAG_ON_BAG_SALE, json{{"data", 1}});
    });
  }
  if (engine::Node* radio = view_->GetNode("layout_consign_radio_1")) radio->SetVisible(false);
  const std::optional<XuiPlaceholder> list = view_->GetPlaceholder("ph_stall_list");
  const std::optional<XuiPlaceholder> cell = view_->GetPlaceholder("ph_stall_item");
  if (root && list) {
    const json tpl = cell ? cell->template_node : json();
    // The 5 is the gap between rows: the fallback height of 100 gives a pitch of 105.
    const double cw = cell ? cell->w : 420, ch = (cell ? cell->h : 100) + 5;
    consign_type_list_ = std::make_unique<GridScroll>();
    // The row factory holds its own copy of the template, as it can run after InitPage has
    // returned.
    consign_type_list_->Create(
        root, list->x, list->y, list->w, list->h, 1, cw, ch,
        [tpl] { return engine::RefPtr<BaseRender>(engine::MakeRef<ConsignRender>(tpl)); }, 999);
    if (consign_type_list_->GetView()) consign_type_list_->GetView()->SetName("consign_type_list");
    consign_type_list_->JumpToTop();
  }
  my_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::GET_MY_CONSIGN_INFO, [this] { OnFlushConsignMyItem(); }));
  // Remaining time is computed only when a row flushes, so the stored list is set again every 20
  // seconds; no request is sent.
  flush_timer_quest = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushMyConsignItem(); }, kFlushSeconds));
  // Sent after the event is bound, so that the reply finds a listener.
  if (ConsignCtrl::Instance) ConsignCtrl::Instance->SendGetMyConsignItemsReq();
}

// Refreshes the bag side only; the listings follow the event and the timer.
void ConsignMyItemPage::UpdateData(const nlohmann::json& /*param_t*/) { OnFlushConsignMyItemBagGrid(); }

// Timer and binding go first because their callbacks capture this page and use the grids removed
// below. The null checks let it run on a page that was never built.
void ConsignMyItemPage::DeleteMe() {
  flush_timer_quest = TimerHandle();
  my_binding_ = ScopedBinding();
  if (consign_type_list_ && consign_type_list_->GetView()) consign_type_list_->GetView()->RemoveFromParent();
  consign_type_list_.reset();
  if (consign_bag_grid_ && consign_bag_grid_->GetView()) consign_bag_grid_->GetView()->RemoveFromParent();
  consign_bag_grid_.reset();
  view_ = nullptr;
}

void ConsignMyItemPage::OnFlushConsignMyItemBagGrid() {
  // The grid shows its 72 cells; more sellable items wait for a cell to free.
  std::vector<ItemDataWrapper> items = ConsignData::GetBagCanSellItem();
  if (items.size() > static_cast<std::size_t>(kCells)) items.resize(kCells);
  if (consign_bag_grid_) consign_bag_grid_->SetDataList(items);
}

void ConsignMyItemPage::OnFlushConsignMyItem() {
  OnFlushConsignMyItemBagGrid();
  FlushMyConsignItem();
}

void ConsignMyItemPage::FlushMyConsignItem() {
  if (consign_type_list_ && ConsignData::Instance)
    consign_type_list_->SetDataList(ConsignData::Instance->GetMyConsignItemsData().item_list);
}

// ---- own listings page ----

void ConsignMineItemPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  engine::Node* root = view_ ? view_->GetNode("layout_my_consign") : nullptr;
  // Without the root no list is made, and UpdateData then does nothing.
  if (!root) return;
  const std::optional<XuiPlaceholder> cell = view_->GetPlaceholder("ph_stall_item");
  const json tpl = cell ? cell->template_node : json();
  const engine::Size area = root->GetContentSize();
  my_consign_list_ = std::make_unique<ListView>();
  my_consign_list_->Create(
      root, 0, 0, area.width, area.height,
      [tpl] { return engine::RefPtr<BaseRender>(engine::MakeRef<ConsignRender>(tpl)); }, ListView::Direction::Vertical,
      20);
  my_consign_list_->SetItemsInterval(kSpacing);
  if (my_consign_list_->GetView()) my_consign_list_->GetView()->SetName("my_consign_list");
}

void ConsignMineItemPage::UpdateData(const nlohmann::json& param_t) {
  // Only the presence of "all" counts, not its value: {"all": false} fills the list too.
  if (!param_t.is_object() || !param_t.contains("all") || !my_consign_list_ || !ConsignData::Instance) return;
  my_consign_list_->SetDataList(ConsignData::Instance->GetMyConsignItemsData().item_list);
  my_consign_list_->JumpToTop();
}

void ConsignMineItemPage::DeleteMe() {
  if (my_consign_list_ && my_consign_list_->GetView()) my_consign_list_->GetView()->RemoveFromParent();
  my_consign_list_.reset();
  view_ = nullptr;
}

// ---- records page ----

std::vector<ConsignRecordInfo> ConsignRecordPage::Records() {
  std::vector<ConsignRecordInfo> out;
  // With no data model the result is empty, so a flush then sets an empty list.
  if (!ConsignData::Instance) return out;
  for (int type : {ConsignData::kDealList1, ConsignData::kDealList2})
    for (ConsignRecordInfo& r : ConsignData::Instance->GetRecordList(type)) out.push_back(std::move(r));
  return out;
}

void ConsignRecordPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* root = view_->GetNode("layout_consign_record");
  const std::optional<XuiPlaceholder> area = view_->GetPlaceholder("ph_consign_record_list");
  const std::optional<XuiPlaceholder> cell = view_->GetPlaceholder("ph_consign_record_item");
  if (root && area) {
    const json tpl = cell ? cell->template_node : json();
    consign_record_list_ = std::make_unique<ListView>();
    consign_record_list_->Create(
        root, area->x, area->y, area->w, area->h,
        [tpl] { return engine::RefPtr<BaseRender>(engine::MakeRef<ConsignRecordRender>(tpl)); },
        ListView::Direction::Vertical, 20);
    consign_record_list_->SetItemsInterval(5);
    if (consign_record_list_->GetView()) consign_record_list_->GetView()->SetName("consign_record_list");
  }
  record_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::RECORD_DATA_UPDATE, [this] { FlushRecordList(); }));
  // Shows the records already stored; later changes arrive through the event.
  FlushRecordList();
}

void ConsignRecordPage::UpdateData(const nlohmann::json& /*param_t*/) { FlushRecordList(); }

void ConsignRecordPage::DeleteMe() {
  record_binding_ = ScopedBinding();
  if (consign_record_list_ && consign_record_list_->GetView()) consign_record_list_->GetView()->RemoveFromParent();
  consign_record_list_.reset();
  view_ = nullptr;
}

void ConsignRecordPage::FlushRecordList() {
  if (consign_record_list_) consign_record_list_->SetDataList(Records());
}
