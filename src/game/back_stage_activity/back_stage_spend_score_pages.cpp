/*
 * Shows the spend-score shop and the score exchange page, each a grid kept current by data events,
 * and the window that lists exchange awards. Both pages borrow the view given to InitPage and fill
 * themselves from the activity data. DeleteMe undoes that setup, and InitPage runs it first, so a
 * page can be set up repeatedly. The window does not read the activity data itself: the page's
 * OnCheck packs the rows into JSON, opens the window and flushes it, and OnFlush unpacks them.
 */
#include "game/back_stage_activity/back_stage_spend_score_pages.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/spend_exchange_kind.h"
#include "game/back_stage_activity/kinds/spend_score_kind.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/kinds/spendscore_exchange_kind.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/shop_items.h"
#include "game/operate_activity/spendscore_exch_check_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace OE = OperateActivityEventType;
using namespace bs_row;

// A null view or a missing node is skipped. The source matters just for the wording, so the shop
// uses the default with id 0, while the exchange page passes its own to get its framework's text.
void ShowScoreText(XuiBaseView* view, std::string_view node, std::int64_t score,
                   const ActivitySource& src = {ActFramework::BackStage, 0}) {
  if (auto* r = view ? view->GetNode<engine::RichText>(node) : nullptr)
    RichTextUtil::ParseRichText(r, FormatText(src.LangAt("SpendScoreTexts", 1), score), 20);
}

// A grid of `columns` over the list placeholder, rows the item placeholder's height plus 5; cells
// drawn wider than the column shrink to it.
template <class Cell>
std::unique_ptr<GridScroll> GridOver(XuiBaseView& view, const char* layout_name, const char* list_ph,
                                     const char* item_ph, int columns, const char* name) {
  // Without the layout or the list placeholder there is no grid, and the callers go on with a null
  // pointer. The item placeholder is optional.
  engine::Node* layout = view.GetNode(layout_name);
  const std::optional<XuiPlaceholder> ph = view.GetPlaceholder(list_ph);
  if (!layout || !ph) return nullptr;
  const std::optional<XuiPlaceholder> item = view.GetPlaceholder(item_ph);
  // Falls back to an even split: a list 540 wide with 2 columns gives 270 per column.
  const double w = item && item->w > 0 ? item->w : ph->w / columns;
  const double h = (item ? item->h : Cell::kH) + 5;
  // A cell 270 wide in a column of 216 is scaled to 0.8; in a column of 300 it stays at 1, as
  // cells are never enlarged.
  const double scale = std::min(1.0, w / Cell::kW);
  auto grid = std::make_unique<GridScroll>();
  grid->Create(
      layout, ph->x, ph->y, ph->w, ph->h, columns, w, h,
      [scale] {
        auto cell = engine::MakeRef<Cell>();
        cell->SetScale(scale);
        return engine::RefPtr<BaseRender>(cell);
      },
      20);
  if (grid->GetView()) grid->GetView()->SetName(name);
  return grid;
}

}  // namespace

// ---- Shop ----

BackStageSpendScorePage::~BackStageSpendScorePage() { DeleteMe(); }

void BackStageSpendScorePage::InitPage(XuiBaseView* view) {
  // Clears an earlier setup first; otherwise bindings_ would gain a second set of handlers and
  // each event would be handled twice.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (engine::Node* n = view_->GetNode("rich_own_spend_score")) n->SetAnchorPoint({0.5, 0.5});
  grid_ = GridOver<BackStageSpendScoreItemRender>(*view_, "layout_spend_score", "ph_spend_score_info_list",
                                                  "ph_spend_score_item", kColumns, "ph_spend_score_info_list_grid");
  FillGrid();
  if (grid_) grid_->JumpToTop();
  bindings_.emplace_back(GlobalEventSystem::Bind(E::SPEND_SCORE_DATA_CHANGE, [this] {
    // A record changes the score and the time; the list waits for an entry's own event.
    time_.Flush();
    ShowScore();
  }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(E::SPEND_SCORE_UPDATE_ITEM, [this](const BsSpendScoreGoodsRec& g) { OnUpdateItem(g); }));
  // A removed entry shifts the ones after it, so the whole grid is refilled instead of one cell.
  bindings_.emplace_back(GlobalEventSystem::Bind(E::SPEND_SCORE_DEL_ITEM, [this] {
    ShowScore();
    FillGrid();
  }));
  time_.Start(view_, ID::SPEND_SCORE, "text_time_5");
  ShowScore();
}

// Also runs from the destructor and at the start of InitPage, so it has to work when nothing was
// set up. The bindings go first because their handlers use the time, grid and view released after
// them.
void BackStageSpendScorePage::DeleteMe() {
  bindings_.clear();
  time_.Cancel();
  grid_.reset();
  view_ = nullptr;
}

void BackStageSpendScorePage::ShowScore() {
  const BackStageActivityData* d = Data();
  ShowScoreText(view_, "rich_own_spend_score", d ? d->Kind<BsSpendScoreKind>().GetOwnSpendScoreVal() : 0);
}

// Missing activity data or a null shop list empties the grid instead of leaving old entries on
// show.
void BackStageSpendScorePage::FillGrid() {
  const BackStageActivityData* d = Data();
  if (!grid_) return;
  grid_->SetDataList(d && d->Kind<BsSpendScoreKind>().GetSpendScoreShopData()
                         ? *d->Kind<BsSpendScoreKind>().GetSpendScoreShopData()
                         : std::vector<BsSpendScoreGoodsRec>{});
}

// Replaces the data of the first cell whose idx matches and leaves the others alone. An idx that
// no cell shows changes just the score text.
void BackStageSpendScorePage::OnUpdateItem(const BsSpendScoreGoodsRec& g) {
  ShowScore();
  if (!grid_) return;
  for (BaseRender* cell : grid_->GetAllItems()) {
    // Null entries and cells without data give a null pointer here and are passed over.
    const BsSpendScoreGoodsRec* shown = cell ? cell->GetDataAs<BsSpendScoreGoodsRec>() : nullptr;
    if (shown && shown->idx == g.idx) {
      cell->SetData(g);
      return;
    }
  }
}

// ---- Exchange ----

#define SEP_TEMPLATE template <class Cell, class Row>
#define SEP SpendscoreExchPaybackGridPage<Cell, Row>

SEP_TEMPLATE
SEP::~SpendscoreExchPaybackGridPage() { DeleteMe(); }

// The time is started before Refresh, which flushes it, and the grid exists before Refresh fills
// it. The description is not drawn here; that is left to UpdateData.
SEP_TEMPLATE
void SEP::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  grid_ = GridOver<Cell>(*view_, "layout_spendscore_exchange", "ph_spendscore_exch_list", "ph_spendscore_exch_item",
                         kColumns, "ph_spendscore_exch_list_grid");
  binding_ = src_.Bind(E::SPENDSCORE_EXCH_PAYBACK_DATA, OE::SPENDSCORE_EXCH_PAYBACK_DATA, [this] { Refresh(); });
  time_.Start(view_, src_, "spendscore_exch_rest_time");
  Refresh();
  if (grid_) grid_->JumpToTop();
  XUI::AddClickEventListener(view_->GetNode("btn_spendsocre_exch_check"), [this](engine::Node*) { OnCheck(); });
}

// Redraws the description alone and ignores the parameters; the score and rows are updated by
// Refresh on the data event.
SEP_TEMPLATE
void SEP::UpdateData(const nlohmann::json& /*param_t*/) {
  if (auto* r = view_ ? view_->GetNode<engine::RichText>("rich_spendscore_exch_des") : nullptr)
    RichTextUtil::ParseRichText(r, src_.ActDesc(), 20, COLOR3B::YELLOW);
}

SEP_TEMPLATE
void SEP::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  grid_.reset();
  view_ = nullptr;
}

SEP_TEMPLATE
void SEP::Refresh() {
  if (!view_) return;
  time_.Flush();
  // Row decides the framework at compile time, since the two data classes return different row
  // types. The operated score is optional and shows as 0 while absent; a null row list empties the
  // grid in both branches.
  if constexpr (std::is_same_v<Row, SpendscoreExchRow>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    ShowScoreText(view_, "rich_spendscore_exch_num",
                  d ? d->Kind<OpSpendscoreExchangeKind>().GetOwnExchangeSpendscoreNum().value_or(0) : 0, src_);
    if (grid_)
      grid_->SetDataList(d && d->Kind<OpSpendscoreExchangeKind>().GetSpendscoreExchangeItemData()
                             ? *d->Kind<OpSpendscoreExchangeKind>().GetSpendscoreExchangeItemData()
                             : std::vector<Row>{});
  } else {
    const BackStageActivityData* d = Data();
    ShowScoreText(view_, "rich_spendscore_exch_num",
                  d ? d->Kind<BsSpendExchangeKind>().GetOwnExchangeSpendscoreNum() : 0, src_);
    if (grid_)
      grid_->SetDataList(d && d->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeItemData()
                             ? *d->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeItemData()
                             : std::vector<Row>{});
  }
}

// Without activity data the window is not opened at all. It is opened before it is flushed, and
// the rows travel under the key "all", which OnFlush looks for; changing the key on one side would
// leave the list unfilled.
SEP_TEMPLATE
void SEP::OnCheck() {
  if (!ViewManager::Instance) return;
  if constexpr (std::is_same_v<Row, SpendscoreExchRow>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    if (!d) return;
    ViewManager::Instance->Open(ViewName::SpendscoreExchCheck);
    if (XuiBaseView* check = ViewManager::Instance->GetView(ViewName::SpendscoreExchCheck))
      check->Flush(
          0, "all",
          SpendscoreExchCheckView::RowsParam(d->Kind<OpSpendscoreExchangeKind>().GetSpendscoreExchangeAwardsInfo()));
  } else {
    const BackStageActivityData* d = Data();
    if (!d) return;
    ViewManager::Instance->Open(ViewName::SpendscoreExchCheck2);
    if (XuiBaseView* check = ViewManager::Instance->GetView(ViewName::SpendscoreExchCheck2))
      check->Flush(0, "all",
                   BackStageSpendscoreExchCheckView::RowsParam(
                       d->Kind<BsSpendExchangeKind>().GetSpendscoreExchangeAwardsInfo()));
  }
}

// The member definitions live in this source file, so each pair of cell and row used elsewhere
// must be instantiated here.
template class SpendscoreExchPaybackGridPage<BackStageSpenScoExchPaybackItem, BsSpendscoreExchItem>;
template class SpendscoreExchPaybackGridPage<SpendScoreExchaPaybackItemRender, SpendscoreExchRow>;

#undef SEP
#undef SEP_TEMPLATE

// ---- Check window ----

BackStageSpendscoreExchCheckView::BackStageSpendscoreExchCheckView() : XuiBaseView(ViewName::SpendscoreExchCheck2) {
  is_any_click_close = true;
  // The layout comes from the operate_activity_ui_cfg configuration, although the window belongs
  // to the backstage framework.
  config_tab = {XuiConfigEntry{"operate_activity_ui_cfg", kEntry, {0}}};
}

BackStageSpendscoreExchCheckView::~BackStageSpendscoreExchCheckView() = default;

nlohmann::json BackStageSpendscoreExchCheckView::RowsParam(const std::vector<BsSpendscoreExchItem>& rows) {
  // Starts as an explicit array so that no rows still give {"data": []}. A default JSON value
  // would be null, fail the is_array check in OnFlush and leave the previous rows on show. One row
  // "A" with 3 left becomes {"data": [{"titleTxt": "A", "restNum": 3}]}.
  nlohmann::json list = nlohmann::json::array();
  for (const BsSpendscoreExchItem& r : rows) list.push_back({{"titleTxt", r.titleTxt}, {"restNum", r.restNum}});
  return {{"data", list}};
}

void BackStageSpendscoreExchCheckView::LoadCallBack(int /*index*/, int loaded_times) {
  // Later loads keep the existing list and listeners.
  if (loaded_times > 1) return;
  list_ = MakeLayoutList(*this, GetNode("layout_payback_ticket_check"), "ph_payback_ticket_list",
                         MakeRenderFactory<BackStageSpenScoExchCheckItem>(),
                         {.name = "ph_payback_ticket_list", .interval = 5, .z = 10});
  if (list_) list_->JumpToTop();
  XUI::AddClickEventListener(GetNode("btn_close_window"), [this](engine::Node*) { Close(); });
  XUI::AddClickEventListener(GetNode("btn_go_charge"), [this](engine::Node*) { OnGoCharge(); });
}

void BackStageSpendscoreExchCheckView::OnFlush(const nlohmann::json& param_t, int /*index*/) {
  // A flush without "all" leaves the shown rows as they are. The contains checks must come before
  // the lookups, because operator[] on a const JSON object requires the key to exist.
  if (!list_ || !param_t.is_object() || !param_t.contains("all")) return;
  const nlohmann::json& all = param_t["all"];
  if (!all.is_object() || !all.contains("data") || !all["data"].is_array()) return;
  std::vector<BsSpendscoreExchItem> rows;
  for (const nlohmann::json& r : all["data"]) {
    // An entry that is not an object is dropped, but an object with a missing or mistyped field
    // still makes a row, with that field at its default. A restNum of 3.0 counts as mistyped,
    // since it is stored as a float.
    if (!r.is_object()) continue;
    BsSpendscoreExchItem line;
    if (r.contains("titleTxt") && r["titleTxt"].is_string()) line.titleTxt = r["titleTxt"].get<std::string>();
    if (r.contains("restNum") && r["restNum"].is_number_integer()) line.restNum = r["restNum"].get<int>();
    rows.push_back(std::move(line));
  }
  list_->SetDataList(rows);
}

// On a cross server it shows a tip and leaves this window open; otherwise this window closes
// before the charge window opens.
void BackStageSpendscoreExchCheckView::OnGoCharge() {
  if (Globals().IS_ON_CROSSSERVER) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}
