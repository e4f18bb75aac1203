/*
 * Runs a grid of awards in which a drawn cell vanishes and its column drops, for two hub acts and
 * the operated framework. The model getters choose the data source by entry type and act, and
 * SetAwardPoolListShow lays out the whole grid from them. A press goes through OnChouJiang and
 * SendDraw; the answer reaches OnTreasureDropBack, which plays an effect, and FinishDraw then
 * hides the cell and moves the column. The draw button is disabled during the effect. A serial
 * number makes ends of replaced or finished effects do nothing, and a pool refresh resets any draw
 * in progress.
 */
#include "game/back_stage_activity/back_stage_treasure_drop_page.h"

#include <algorithm>
#include <type_traits>

#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/treasure_drop_kind.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/draw_grid_items.h"
#include "game/operate_activity/kinds/treasure_drop_kind.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/status.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace OE = OperateActivityEventType;
using namespace bs_row;

// The end of a draw's effect is awaited at most this long: a sheet that never plays must not
// leave the draw button disabled.
constexpr double kEffectGuardSeconds = 2.0;

}  // namespace

// These two macros only shorten the member definitions below and are undefined at the end.
#define TDP_TEMPLATE template <class Cell, class Entry>
#define TDP TreasureDropGridPage<Cell, Entry>

// ---- What each framework's model holds ----

TDP_TEMPLATE
const std::vector<std::vector<Entry>>* TDP::Grid() const {
  // The choice must be made at compile time: the two models return grids of different entry types,
  // and the branch for the other type would not compile. The getters below follow the same
  // pattern.
  if constexpr (std::is_same_v<Entry, TreasureDropCell>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d ? &d->Kind<OpTreasureDropKind>().GetTreasureDropShowAwardList() : nullptr;
  } else {
    const BackStageActivityData* d = Data();
    if (!d) return nullptr;
    return Two() ? &d->Kind<BsTreasureDropKind>().GetTreasureDropShowAwardListTwo()
                 : &d->Kind<BsTreasureDropKind>().GetTreasureDropShowAwardList();
  }
}

TDP_TEMPLATE
int TDP::FreeDraws() const {
  if constexpr (std::is_same_v<Entry, TreasureDropCell>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d ? d->Kind<OpTreasureDropKind>().GetTreasureDropRestUseTime() : 0;
  } else {
    const BackStageActivityData* d = Data();
    if (!d) return 0;
    return Two() ? d->Kind<BsTreasureDropKind>().GetTreasureDropRestUseTimeTwo()
                 : d->Kind<BsTreasureDropKind>().GetTreasureDropRestUseTime();
  }
}

TDP_TEMPLATE
std::int64_t TDP::Price() const {
  if constexpr (std::is_same_v<Entry, TreasureDropCell>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d ? d->Kind<OpTreasureDropKind>().GetTreasureDropCostMoney() : 0;
  } else {
    const BackStageActivityData* d = Data();
    if (!d) return 0;
    return Two() ? d->Kind<BsTreasureDropKind>().GetTreasureDropCostMoneyTwo()
                 : d->Kind<BsTreasureDropKind>().GetTreasureDropCostMoney();
  }
}

TDP_TEMPLATE
std::int64_t TDP::RefreshPrice() const {
  if constexpr (std::is_same_v<Entry, TreasureDropCell>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d ? d->Kind<OpTreasureDropKind>().GetTreasureDropRefrCost() : 0;
  } else {
    const BackStageActivityData* d = Data();
    if (!d) return 0;
    return Two() ? d->Kind<BsTreasureDropKind>().GetTreasureDropRefrCostTwo()
                 : d->Kind<BsTreasureDropKind>().GetTreasureDropRefrCost();
  }
}

TDP_TEMPLATE
std::vector<int> TDP::ColumnCounts() const {
  if constexpr (std::is_same_v<Entry, TreasureDropCell>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    if (!d) return {};
    const auto& counts = d->Kind<OpTreasureDropKind>().GetTreasureDropPerColFetchedInfo();
    // Copied element by element into a vector of int, so callers see one type whatever container
    // the operated model uses.
    return {counts.begin(), counts.end()};
  } else {
    const BackStageActivityData* d = Data();
    if (!d) return {};
    return Two() ? d->Kind<BsTreasureDropKind>().GetTreasureDropPerColFetchedInfoTwo()
                 : d->Kind<BsTreasureDropKind>().GetTreasureDropPerColFetchedInfo();
  }
}

TDP_TEMPLATE
std::optional<std::string> TDP::RefillTime() const {
  if constexpr (std::is_same_v<Entry, TreasureDropCell>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    // An empty result can mean no data or no refill time; FlushRemainTime checks for data first,
    // so there it means the latter.
    return d ? d->Kind<OpTreasureDropKind>().GetTreasureDropAddOneRestTime() : std::nullopt;
  } else {
    const BackStageActivityData* d = Data();
    if (!d) return std::nullopt;
    return Two() ? d->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTimeTwo()
                 : d->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTime();
  }
}

TDP_TEMPLATE
bool TDP::Two() const { return !src_.IsOperated() && t_.act_id == ID::TREASURE_DROP2; }

TDP_TEMPLATE
void TDP::Send(int oper) const { src_.Operate({.award_index = 1, .oper_type = oper, .oper_time = 0}); }

// The values are positional and must follow the field order of BsTreasureDropTraits.
const BsTreasureDropTraits BackStageActTreasureDropPage::kTraits{
    ID::TREASURE_DROP,      110, 100, "TreasurDropCostYb", "TreasureDropAddOneTime", 2, false, 0, true,
    ActFramework::BackStage};
const BsTreasureDropTraits BackStageActTreasureDropPageTwo::kTraits{
    ID::TREASURE_DROP2,     82, 3, "TreasurDropCostYb2", "TreasureDropAddOneTime2", 3, true, 0.3, false,
    ActFramework::BackStage};

// ---- Grid cell ----

void BackStageActTreasureDropRender::CreateChild() {
  SetContentSize({BaseCell::kSize, BaseCell::kSize});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  AddChild(cell_.get(), 1);
}

void BackStageActTreasureDropRender::OnFlush() {
  const BsTreasureDropEntry* e = GetDataAs<BsTreasureDropEntry>();
  if (!e || !cell_) return;
  // An entry without an award clears the cell, so it does not keep showing the award of an earlier
  // pool.
  if (e->award) cell_->SetData(*e->award);
  else cell_->ClearData();
}

void BackStageActTreasureDropRender::SetFetchState(int state) {
  fetch_state_ = state;
  // State 0 shows the cell and any other value hides it, so the same call hides a drawn cell and
  // brings it back with a new pool.
  SetVisible(state == 0);
}

void BackStageActTreasureDropRender::RunDropAction(engine::Vec2 to) {
  // An earlier move still running would pull the cell towards its old target.
  StopAllActions();
  RunAction(engine::MoveTo::Create(kDropSeconds, to));
}

// ---- Page ----

TDP_TEMPLATE
TDP::~TreasureDropGridPage() { DeleteMe(); }

TDP_TEMPLATE
void TDP::InitPage(XuiBaseView* view) {
  // Starts from a clean page, so a repeated call adds no second set of cells, bindings or timers.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  layout_ = view_->GetNode("layout_treasure_drop");
  // Cell 1 marks the lowest height a cell may drop to; PlaceY uses it as the floor.
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_treasure_drop_cell_1")) bottom_ = ph->y;
  last_press_.reset();
  if (engine::Node* help = view_->GetNode("btn_treasure_drop_tip"); help && !t_.help) help->SetVisible(false);
  if (Two()) XUI::SetRichTextVerticalSpace(view_->GetNode("rich_treasure_drop_des"), 1);
  CreateAwardPoolList();
  XUI::AddClickEventListener(view_->GetNode("btn_treasure_chou"), [this](engine::Node*) { OnChouJiang(); });
  XUI::AddClickEventListener(view_->GetNode("btn_reset_treasure_pool"),
                             [this](engine::Node*) { OnResetTreasurePool(); });
  XUI::AddClickEventListener(view_->GetNode("btn_treasure_drop_tip"), [this](engine::Node*) { OnHelp(); });
  const bool two = Two();
  // The source is given both frameworks' events; the hub event also depends on which of the two
  // hub acts this is.
  bindings_.emplace_back(src_.Bind(two ? E::TREASURE_DROP_AWARD_POOL_DATA2 : E::TREASURE_DROP_AWARD_POOL_DATA,
                                   OE::TREASURE_DROP_AWARD_POOL_DATA, [this] { SetAwardPoolListShow(); }));
  bindings_.emplace_back(src_.Bind(two ? E::TREASURE_DROP_CHOUJIANG_BACK2 : E::TREASURE_DROP_CHOUJIANG_BACK,
                                   OE::TREASURE_DROP_CHOUJIANG_BACK,
                                   [this](int r, int c, int n) { OnTreasureDropBack(r, c, n); }));
  // Only the second hub act listens for added free draws by a separate event.
  if (two) bindings_.emplace_back(GlobalEventSystem::Bind(E::TREASURE_DROP_HAD_CNT_ADD2, [this] { SetRestUseTime(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1));
}

TDP_TEMPLATE
void TDP::DeleteMe() {
  // Bindings and timer stop first, so neither calls into the page while its parts are removed.
  // RemoveEffect then voids a waiting end of effect, and the alerts go because their confirm
  // functions capture this page.
  bindings_.clear();
  timer_.Cancel();
  RemoveEffect();
  draw_alert_.reset();
  refresh_alert_.reset();
  for (auto& c : cells_)
    if (c) c->RemoveFromParent();
  cells_.clear();
  last_press_.reset();
  pending_draws_ = 0;
  layout_ = nullptr;
  view_ = nullptr;
}

TDP_TEMPLATE
void TDP::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  FlushRemainTime();
  SetAwardPoolListShow();
  if (Two())
    if (auto* r = view_->GetNode<engine::RichText>("rich_treasure_drop_des"))
      RichTextUtil::ParseRichText(r, src_.ActDesc(), 20, COLOR3B::YELLOW);
}

TDP_TEMPLATE
Cell* TDP::CellAt(int row, int col) const {
  // Rows and columns count from 1. With 4 columns, row 2 and column 3 would give index (2 - 1) * 4
  // + 3 - 1 = 6. The result is also null for a cell whose placeholder was absent, so callers check
  // it.
  if (row < 1 || row > kRows || col < 1 || col > kCols || cells_.empty()) return nullptr;
  return cells_[static_cast<std::size_t>((row - 1) * kCols + col - 1)].get();
}

TDP_TEMPLATE
double TDP::PlaceY(const Cell& c, int count) const {
  // The height is worked out from the cell's starting position, not its current one, so applying
  // the same count twice moves nothing further. With a step of 80, a start of 300 and a floor of
  // 100, a count of 2 gives 140, and a count of 3 gives 60, raised to 100.
  return std::max(bottom_, c.GetDefaultPosY() - t_.drop_step * count);
}

TDP_TEMPLATE
void TDP::CreateAwardPoolList() {
  if (auto* t = view_->GetNode<engine::Text>("txt_treasure_drop_cost_yb"))
    t->SetString(FormatText(src_.Lang("JvBaoYBNum"), Price()));
  if (!cells_.empty() || !layout_) return;
  // Every slot is reserved as null first, so a missing placeholder leaves a gap and does not shift
  // the indexes of later cells.
  cells_.assign(static_cast<std::size_t>(kRows * kCols), nullptr);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      const int n = (r - 1) * kCols + c;
      const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_treasure_drop_cell_" + std::to_string(n));
      if (!ph) continue;
      auto cell = engine::MakeRef<Cell>();
      cell->Build();
      cell->SetName("treasure_cell_" + std::to_string(r) + "_" + std::to_string(c));
      cell->SetAwardRowIndex(r);
      cell->SetAwardColIndex(c);
      // Keeps the starting height that PlaceY measures each drop from.
      cell->SetDefaultPosY(ph->y);
      cell->SetPosition(ph->x, ph->y);
      layout_->AddChild(cell.get(), t_.cell_z);
      cells_[static_cast<std::size_t>(n - 1)] = cell;
    }
}

TDP_TEMPLATE
void TDP::SetAwardPoolListShow() {
  if (!view_) return;
  // A new pool overrides a draw in progress: its effect is dropped without FinishDraw, the count
  // of unanswered draws returns to zero and the button works again.
  RemoveEffect();
  pending_draws_ = 0;
  if (auto* b = view_->GetNode<engine::Button>("btn_treasure_chou")) b->SetEnabled(true), b->SetBright(true);
  SetRestUseTime();
  const auto* grid = Grid();
  if (!grid) return;
  const std::vector<int> counts = ColumnCounts();
  // Both the model's sizes and the page's limits bound the loops, so a larger or uneven grid is
  // cut to the cells that exist.
  for (std::size_t r = 0; r < grid->size() && r < static_cast<std::size_t>(kRows); ++r)
    for (std::size_t c = 0; c < (*grid)[r].size() && c < static_cast<std::size_t>(kCols); ++c) {
      Cell* cell = CellAt(static_cast<int>(r + 1), static_cast<int>(c + 1));
      if (!cell) continue;
      cell->SetData((*grid)[r][c]);
      cell->SetFetchState((*grid)[r][c].state);
    }
  for (const auto& cell : cells_) {
    // Cells that have not received an entry are left where they are.
    if (!cell || !cell->template GetDataAs<Entry>()) continue;
    const std::size_t col = static_cast<std::size_t>(cell->GetAwardColIndex() - 1);
    // A drop still running would overwrite the position set next.
    cell->StopAllActions();
    // Column numbers start at 1 and the counts at index 0. A column without a count is treated as
    // 0 drops, which puts the cell at its starting height or the floor if that is higher.
    cell->SetPosition(cell->GetPosition().x, PlaceY(*cell, col < counts.size() ? counts[col] : 0));
  }
}

TDP_TEMPLATE
void TDP::SetRestUseTime() {
  if (!view_) return;
  const int left = FreeDraws();
  if (auto* t = view_->GetNode<engine::Text>("text_treasure_drop_chou_time")) t->SetString(std::to_string(left));
  // The price label appears only once the free draws are used up.
  if (engine::Node* n = view_->GetNode("txt_treasure_drop_cost_yb")) n->SetVisible(left <= 0);
}

TDP_TEMPLATE
void TDP::OnTreasureDropBack(int row, int col, int count) {
  if (!view_) return;
  // Held at zero because a pool refresh may already have reset the count before this answer
  // arrives.
  pending_draws_ = std::max(0, pending_draws_ - 1);
  SetRestUseTime();
  if (auto* b = view_->GetNode<engine::Button>("btn_treasure_chou")) b->SetEnabled(false), b->SetBright(false);
  Cell* cell = CellAt(row, col);
  if (!cell) {
    // Nothing to animate: the button must not stay disabled.
    if (auto* b = view_->GetNode<engine::Button>("btn_treasure_chou")) b->SetEnabled(true), b->SetBright(true);
    return;
  }
  // Removes an effect still on screen and advances the serial, so its end is ignored.
  RemoveEffect();
  // The effect and the guard timer share the same end function. Whichever comes first runs
  // FinishDraw, which advances the serial, so the other finds a different number and returns.
  const int serial = ++effect_serial_;
  auto end = [this, serial, row, col, count] {
    if (serial != effect_serial_) return;
    FinishDraw(row, col, count);
  };
  const engine::Vec2 p = cell->GetPosition();
  effect_ =
      HandleRenderUnit::CreateEffect(std::to_string(kEffect), layout_, kEffectZ, 0.02, 1, p.x + 40, p.y + 40, end);
  effect_guard_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(end, kEffectGuardSeconds));
  // The pointer image moves sideways only: a cell at x 100 puts it at 76, with its height
  // unchanged.
  if (engine::Node* mouse = view_->GetNode("img_mouse")) mouse->SetPosition(p.x + 40 - 64, mouse->GetPosition().y);
}

TDP_TEMPLATE
void TDP::FinishDraw(int row, int col, int count) {
  // Advanced before anything else, so a second end call for this draw is rejected.
  ++effect_serial_;
  effect_guard_.Cancel();
  if (effect_) {
    effect_->RemoveFromParent();
    effect_ = nullptr;
  }
  if (!view_) return;
  if (t_.end_request) Send(2);
  if (Cell* cell = CellAt(row, col)) cell->SetFetchState(1);
  for (int r = 1; r <= kRows; ++r) {
    Cell* c = CellAt(r, col);
    const Entry* e = c ? c->template GetDataAs<Entry>() : nullptr;
    // Only undrawn entries of the drawn column move; other cells keep their place.
    if (!e || e->col != col || e->state != 0) continue;
    // The count is the column's total, not an increase, so the target comes from the starting
    // height and does not build up between draws.
    c->RunDropAction({c->GetPosition().x, PlaceY(*c, count)});
  }
  if (auto* b = view_->GetNode<engine::Button>("btn_treasure_chou")) b->SetEnabled(true), b->SetBright(true);
}

TDP_TEMPLATE
void TDP::RemoveEffect() {
  // Cancels without finishing: no end request is sent and no column drops, unlike FinishDraw.
  ++effect_serial_;
  effect_guard_.Cancel();
  if (effect_) {
    effect_->RemoveFromParent();
    effect_ = nullptr;
  }
}

TDP_TEMPLATE
void TDP::FlushRemainTime() {
  if (!view_) return;
  // Without model data the labels keep their last text, where the no-refill text would otherwise
  // appear.
  if (src_.IsOperated() ? !ActivitySource::OperatedData() : !Data()) return;
  const std::optional<std::string> refill = RefillTime();
  if (auto* t = view_->GetNode<engine::Text>("text_treasure_drop_add_time"))
    t->SetString(refill ? FormatText(src_.LangAt(t_.refill_text, 1), *refill) : src_.LangAt(t_.refill_text, 2));
  if (Two())
    if (auto* t = view_->GetNode<engine::Text>("spring_act_rest_time2_2")) t->SetString(src_.RemainTimeText());
}

TDP_TEMPLATE
void TDP::SendDraw() {
  // Checked before counting, since a draw that is not sent gets no answer to lower the count
  // again.
  if (!src_.CanSend()) return;
  ++pending_draws_;
  Send(1);
}

TDP_TEMPLATE
void TDP::OnChouJiang() {
  if (t_.press_guard > 0) {
    // A press inside the guard time is dropped and does not restart it, so steady tapping still
    // gets through once per interval. A guard of 0 turns the check off.
    if (last_press_ && Status::NowTime - *last_press_ < t_.press_guard) return;
    last_press_ = Status::NowTime;
  }
  // Draws already sent but unanswered have spent their free draws: a press then is a paid one.
  if (FreeDraws() - pending_draws_ <= 0) {
    if (!draw_alert_) {
      draw_alert_ = MakeView<Alert>();
      draw_alert_->SetShowCheckBox(true);
      // The alert is built once and reused; confirming goes through SendDraw, so paid draws are
      // counted and checked like free ones.
      draw_alert_->SetOkFunc([this] { SendDraw(); });
    }
    // The price of this opening, not of the first.
    draw_alert_->SetLableString(FormatText(src_.LangAt(t_.cost_text, 1), Price()));
    draw_alert_->Open();
    return;
  }
  SendDraw();
}

TDP_TEMPLATE
void TDP::OnResetTreasurePool() {
  // A refresh asks for confirmation whatever the free draws are. The grid is not touched here; it
  // changes when the pool event calls SetAwardPoolListShow.
  if (!refresh_alert_) {
    refresh_alert_ = MakeView<Alert>();
    refresh_alert_->SetShowCheckBox(true);
    refresh_alert_->SetOkFunc([this] { Send(t_.refresh_oper); });
  }
  refresh_alert_->SetLableString(FormatText(src_.LangAt(t_.cost_text, 2), RefreshPrice()));
  refresh_alert_->Open();
}

TDP_TEMPLATE
void TDP::OnHelp() {
  if (!DescTip::Instance) return;
  const std::optional<std::string> content =
      src_.LangGet("Content", 2) ? src_.LangGet("Content", 2) : src_.LangGet("Content", 1);
  DescTip::Instance->SetContent(content.value_or(""), src_.LangGet("Title", 1).value_or(""));
}

// The member definitions live in this source file, so other files can link only against the
// pairings instantiated here; a new cell and entry pair needs its own line.
template class TreasureDropGridPage<BackStageActTreasureDropRender, BsTreasureDropEntry>;
template class TreasureDropGridPage<OperateActTreasureDropRender, TreasureDropCell>;

#undef TDP
#undef TDP_TEMPLATE
