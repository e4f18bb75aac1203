#include "game/back_stage_activity/back_stage_treasure_drop_page.h"

#include <algorithm>

#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/status.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

// The end of a draw's effect is awaited at most this long: a sheet that never plays must not
// leave the draw button disabled.
constexpr double kEffectGuardSeconds = 2.0;

void Send(int act_id, int oper) {
  BackStageActivityData* d = Data();
  if (!d) return;
  const std::optional<int> cmd = d->GetOneOpenActCmdID(act_id);
  if (!cmd) return;
  Ctrl()->ReqBackStageActOpr(*cmd, act_id, 1, oper, 0);
}

std::string TextAt(const char* key, int n) { return LangAt("BackStageActivity", key, n); }
}  // namespace

const BsTreasureDropTraits BackStageActTreasureDropPage::kTraits{
    ID::TREASURE_DROP, 110, 100, "TreasurDropCostYb", "TreasureDropAddOneTime", 2, false, 0, true};
const BsTreasureDropTraits BackStageActTreasureDropPageTwo::kTraits{
    ID::TREASURE_DROP2, 82, 3, "TreasurDropCostYb2", "TreasureDropAddOneTime2", 3, true, 0.3, false};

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
  if (e->award) cell_->SetData(*e->award);
  else cell_->ClearData();
}

void BackStageActTreasureDropRender::SetFetchState(int state) {
  fetch_state_ = state;
  SetVisible(state == 0);
}

void BackStageActTreasureDropRender::RunDropAction(engine::Vec2 to) {
  StopAllActions();
  RunAction(engine::MoveTo::Create(kDropSeconds, to));
}

// ---- Page ----

BsTreasureDropPage::~BsTreasureDropPage() { DeleteMe(); }

void BsTreasureDropPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  layout_ = view_->GetNode("layout_treasure_drop");
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_treasure_drop_cell_1")) bottom_ = ph->y;
  last_press_.reset();
  if (engine::Node* help = view_->GetNode("btn_treasure_drop_tip"); help && !t_.help) help->SetVisible(false);
  CreateAwardPoolList();
  XUI::AddClickEventListener(view_->GetNode("btn_treasure_chou"), [this](engine::Node*) { OnChouJiang(); });
  XUI::AddClickEventListener(view_->GetNode("btn_reset_treasure_pool"),
                             [this](engine::Node*) { OnResetTreasurePool(); });
  XUI::AddClickEventListener(view_->GetNode("btn_treasure_drop_tip"), [this](engine::Node*) { OnHelp(); });
  const bool two = t_.act_id == ID::TREASURE_DROP2;
  bindings_.emplace_back(GlobalEventSystem::Bind(
      two ? E::TREASURE_DROP_AWARD_POOL_DATA2 : E::TREASURE_DROP_AWARD_POOL_DATA, [this] { SetAwardPoolListShow(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(two ? E::TREASURE_DROP_CHOUJIANG_BACK2 : E::TREASURE_DROP_CHOUJIANG_BACK,
                              [this](int r, int c, int n) { OnTreasureDropBack(r, c, n); }));
  if (two) bindings_.emplace_back(GlobalEventSystem::Bind(E::TREASURE_DROP_HAD_CNT_ADD2, [this] { SetRestUseTime(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1));
}

void BsTreasureDropPage::DeleteMe() {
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

void BsTreasureDropPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  FlushRemainTime();
  SetAwardPoolListShow();
  if (t_.act_id == ID::TREASURE_DROP2) {
    const BackStageActivityData* d = Data();
    const BsActCfg* cfg = d ? d->GetActCfgByActID(t_.act_id) : nullptr;
    if (auto* r = view_->GetNode<engine::RichText>("rich_treasure_drop_des"))
      RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::YELLOW);
  }
}

const std::vector<std::vector<BsTreasureDropEntry>>* BsTreasureDropPage::Grid() const {
  const BackStageActivityData* d = Data();
  if (!d) return nullptr;
  return t_.act_id == ID::TREASURE_DROP2 ? &d->GetTreasureDropShowAwardListTwo() : &d->GetTreasureDropShowAwardList();
}

int BsTreasureDropPage::FreeDraws() const {
  const BackStageActivityData* d = Data();
  if (!d) return 0;
  return t_.act_id == ID::TREASURE_DROP2 ? d->GetTreasureDropRestUseTimeTwo() : d->GetTreasureDropRestUseTime();
}

std::int64_t BsTreasureDropPage::Price() const {
  const BackStageActivityData* d = Data();
  if (!d) return 0;
  return t_.act_id == ID::TREASURE_DROP2 ? d->GetTreasureDropCostMoneyTwo() : d->GetTreasureDropCostMoney();
}

std::int64_t BsTreasureDropPage::RefreshPrice() const {
  const BackStageActivityData* d = Data();
  if (!d) return 0;
  return t_.act_id == ID::TREASURE_DROP2 ? d->GetTreasureDropRefrCostTwo() : d->GetTreasureDropRefrCost();
}

BackStageActTreasureDropRender* BsTreasureDropPage::CellAt(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kCols || cells_.empty()) return nullptr;
  return cells_[static_cast<std::size_t>((row - 1) * kCols + col - 1)].get();
}

double BsTreasureDropPage::PlaceY(const BackStageActTreasureDropRender& c, int count) const {
  return std::max(bottom_, c.GetDefaultPosY() - t_.drop_step * count);
}

void BsTreasureDropPage::CreateAwardPoolList() {
  if (auto* t = view_->GetNode<engine::Text>("txt_treasure_drop_cost_yb"))
    t->SetString(FormatText(Lang("JvBaoYBNum"), Price()));
  if (!cells_.empty() || !layout_) return;
  cells_.assign(static_cast<std::size_t>(kRows * kCols), nullptr);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      const int n = (r - 1) * kCols + c;
      const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_treasure_drop_cell_" + std::to_string(n));
      if (!ph) continue;
      auto cell = engine::MakeRef<BackStageActTreasureDropRender>();
      cell->Build();
      cell->SetName("treasure_cell_" + std::to_string(r) + "_" + std::to_string(c));
      cell->SetAwardRowIndex(r);
      cell->SetAwardColIndex(c);
      cell->SetDefaultPosY(ph->y);
      cell->SetPosition(ph->x, ph->y);
      layout_->AddChild(cell.get(), t_.cell_z);
      cells_[static_cast<std::size_t>(n - 1)] = cell;
    }
}

void BsTreasureDropPage::SetAwardPoolListShow() {
  if (!view_) return;
  RemoveEffect();
  pending_draws_ = 0;
  if (auto* b = view_->GetNode<engine::Button>("btn_treasure_chou")) b->SetEnabled(true), b->SetBright(true);
  SetRestUseTime();
  const auto* grid = Grid();
  const BackStageActivityData* d = Data();
  if (!grid || !d) return;
  const std::vector<int> counts = t_.act_id == ID::TREASURE_DROP2 ? d->GetTreasureDropPerColFetchedInfoTwo()
                                                                  : d->GetTreasureDropPerColFetchedInfo();
  for (std::size_t r = 0; r < grid->size() && r < static_cast<std::size_t>(kRows); ++r)
    for (std::size_t c = 0; c < (*grid)[r].size() && c < static_cast<std::size_t>(kCols); ++c) {
      BackStageActTreasureDropRender* cell = CellAt(static_cast<int>(r + 1), static_cast<int>(c + 1));
      if (!cell) continue;
      cell->SetData((*grid)[r][c]);
      cell->SetFetchState((*grid)[r][c].state);
    }
  for (const auto& cell : cells_) {
    if (!cell || !cell->GetDataAs<BsTreasureDropEntry>()) continue;
    const std::size_t col = static_cast<std::size_t>(cell->GetAwardColIndex() - 1);
    cell->StopAllActions();
    cell->SetPosition(cell->GetPosition().x, PlaceY(*cell, col < counts.size() ? counts[col] : 0));
  }
}

void BsTreasureDropPage::SetRestUseTime() {
  if (!view_) return;
  const int left = FreeDraws();
  if (auto* t = view_->GetNode<engine::Text>("text_treasure_drop_chou_time")) t->SetString(std::to_string(left));
  if (engine::Node* n = view_->GetNode("txt_treasure_drop_cost_yb")) n->SetVisible(left <= 0);
}

void BsTreasureDropPage::OnTreasureDropBack(int row, int col, int count) {
  if (!view_) return;
  pending_draws_ = std::max(0, pending_draws_ - 1);
  SetRestUseTime();
  if (auto* b = view_->GetNode<engine::Button>("btn_treasure_chou")) b->SetEnabled(false), b->SetBright(false);
  BackStageActTreasureDropRender* cell = CellAt(row, col);
  if (!cell) {
    // Nothing to animate: the button must not stay disabled.
    if (auto* b = view_->GetNode<engine::Button>("btn_treasure_chou")) b->SetEnabled(true), b->SetBright(true);
    return;
  }
  RemoveEffect();
  const int serial = ++effect_serial_;
  auto end = [this, serial, row, col, count] {
    if (serial != effect_serial_) return;
    FinishDraw(row, col, count);
  };
  const engine::Vec2 p = cell->GetPosition();
  effect_ =
      HandleRenderUnit::CreateEffect(std::to_string(kEffect), layout_, kEffectZ, 0.02, 1, p.x + 40, p.y + 40, end);
  effect_guard_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(end, kEffectGuardSeconds));
  if (engine::Node* mouse = view_->GetNode("img_mouse")) mouse->SetPosition(p.x + 40 - 64, mouse->GetPosition().y);
}

void BsTreasureDropPage::FinishDraw(int row, int col, int count) {
  ++effect_serial_;
  effect_guard_.Cancel();
  if (effect_) {
    effect_->RemoveFromParent();
    effect_ = nullptr;
  }
  if (!view_) return;
  if (t_.end_request) Send(t_.act_id, 2);
  if (BackStageActTreasureDropRender* cell = CellAt(row, col)) cell->SetFetchState(1);
  for (int r = 1; r <= kRows; ++r) {
    BackStageActTreasureDropRender* c = CellAt(r, col);
    const BsTreasureDropEntry* e = c ? c->GetDataAs<BsTreasureDropEntry>() : nullptr;
    if (!e || e->col != col || e->state != 0) continue;
    c->RunDropAction({c->GetPosition().x, PlaceY(*c, count)});
  }
  if (auto* b = view_->GetNode<engine::Button>("btn_treasure_chou")) b->SetEnabled(true), b->SetBright(true);
}

void BsTreasureDropPage::RemoveEffect() {
  ++effect_serial_;
  effect_guard_.Cancel();
  if (effect_) {
    effect_->RemoveFromParent();
    effect_ = nullptr;
  }
}

void BsTreasureDropPage::FlushRemainTime() {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  if (!d) return;
  const std::optional<std::string> refill =
      t_.act_id == ID::TREASURE_DROP2 ? d->GetTreasureDropAddOneRestTimeTwo() : d->GetTreasureDropAddOneRestTime();
  if (auto* t = view_->GetNode<engine::Text>("text_treasure_drop_add_time"))
    t->SetString(refill ? FormatText(TextAt(t_.refill_text, 1), *refill) : TextAt(t_.refill_text, 2));
  if (t_.act_id == ID::TREASURE_DROP2)
    if (auto* t = view_->GetNode<engine::Text>("spring_act_rest_time2_2"))
      t->SetString(d->GetActRemainTimeStrByActId(t_.act_id).first);
}

void BsTreasureDropPage::SendDraw() {
  BackStageActivityData* d = Data();
  if (!d || !d->GetOneOpenActCmdID(t_.act_id)) return;
  ++pending_draws_;
  Send(t_.act_id, 1);
}

void BsTreasureDropPage::OnChouJiang() {
  if (t_.press_guard > 0) {
    if (last_press_ && Status::NowTime - *last_press_ < t_.press_guard) return;
    last_press_ = Status::NowTime;
  }
  // Draws already sent but unanswered have spent their free draws: a press then is a paid one.
  if (FreeDraws() - pending_draws_ <= 0) {
    if (!draw_alert_) {
      draw_alert_ = MakeView<Alert>();
      draw_alert_->SetShowCheckBox(true);
      draw_alert_->SetOkFunc([this] { SendDraw(); });
    }
    // The price of this opening, not of the first.
    draw_alert_->SetLableString(FormatText(TextAt(t_.cost_text, 1), Price()));
    draw_alert_->Open();
    return;
  }
  SendDraw();
}

void BsTreasureDropPage::OnResetTreasurePool() {
  if (!refresh_alert_) {
    refresh_alert_ = MakeView<Alert>();
    refresh_alert_->SetShowCheckBox(true);
    const int act = t_.act_id;
    const int oper = t_.refresh_oper;
    refresh_alert_->SetOkFunc([act, oper] { Send(act, oper); });
  }
  refresh_alert_->SetLableString(FormatText(TextAt(t_.cost_text, 2), RefreshPrice()));
  refresh_alert_->Open();
}

void BsTreasureDropPage::OnHelp() {
  if (!DescTip::Instance) return;
  const std::optional<std::string> content = Language::Get("BackStageActivity", "Content", 2)
                                                 ? Language::Get("BackStageActivity", "Content", 2)
                                                 : Language::Get("BackStageActivity", "Content", 1);
  DescTip::Instance->SetContent(content.value_or(""), Language::Get("BackStageActivity", "Title", 1).value_or(""));
}
