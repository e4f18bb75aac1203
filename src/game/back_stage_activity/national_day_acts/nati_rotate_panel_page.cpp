/*
 * Runs a wheel of ten prizes: a press asks for a turn, the begin event spins the pointer to the
 * index held in the activity data, and the pointer's stop sends a second request. A result event
 * then opens the result window and can mark the cell as taken. InitPage builds the cells and binds
 * three events and a repeating timer; DeleteMe undoes this and runs both at the start of InitPage
 * and in the destructor. Prizes, texts and price come from the activity data, while the page
 * itself keeps the switches for the animation and for skipping the refresh alert.
 */
#include "game/back_stage_activity/national_day_acts/nati_rotate_panel_page.h"

#include <string>

#include "engine/action.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/rotate_panel_kind.h"
#include "game/back_stage_activity/national_day_acts/periphery_events.h"
#include "game/common/label_text.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/rich_text_util.h"
#include "game/common/rotate_panel_award_result_wnd.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "runtime/format_text.h"
#include "runtime/status.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

// Requests differ only in this code: 1 asks for a turn, 2 follows the pointer's stop, 3 refreshes
// the prizes and 4 fetches all.
void SendOper(int oper_type) { Operate(ID::ROTATE_PANEL_AWARD, 1, oper_type); }

constexpr const char* kTakenFlag = "rotate_taken_flag";

// A taken prize: the cell grey with its fetched flag.
void MarkTaken(BaseCell* cell, bool taken) {
  if (!cell) return;
  XUI::SetLayoutImgsGrey(cell, taken);
  engine::Node* flag = cell->GetChildByName(kTakenFlag);
  // The flag is made the first time a cell is taken and found by name later, so repeated flushes
  // reuse one text.
  if (!flag && taken) {
    auto t = engine::Text::Create(LangAt("BackStageActivity", "FetchStateTexts", 2), 18);
    t->SetName(kTakenFlag);
    t->SetAnchorPoint({0.5, 0.5});
    t->SetPosition({cell->GetContentSize().width / 2, cell->GetContentSize().height / 2});
    cell->AddChild(t.get(), 30);
    flag = t.get();
  }
  // A cell that goes back to untaken hides the flag it already has instead of removing it.
  if (flag) flag->SetVisible(taken);
}
}  // namespace

NatiBackStageRotatePanelAwardPage::~NatiBackStageRotatePanelAwardPage() { DeleteMe(); }

// Position 1 lies at 0 degrees and each next one 36 further on. Position 3 rests at 72; animated
// with 5 turns and offset 20 it ends at 72 + 1800 + 6 = 1878. The offsets used for a spin, up to
// 20 either way, shift it by at most 6 degrees, less than the half sector of 18, so the pointer
// still lands on its prize.
double NatiBackStageRotatePanelAwardPage::TargetAngle(int position, bool animate, int turns, int offset) {
  const double base = (position - 1) * kSectorDeg;
  return animate ? base + 360.0 * turns + 0.3 * offset : base;
}

void NatiBackStageRotatePanelAwardPage::InitPage(XuiBaseView* view) {
  // Clearing first keeps a second call from leaving the old cells, bindings and timer beside the
  // new ones.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* pointer = view_->GetNode("btn_rotate");
  for (int i = 1; i <= kSectors; ++i) {
    engine::Node* ph = view_->GetNode("ph_rp_item_" + std::to_string(i));
    // A missing placeholder leaves its slot null; GetCell then returns null and FlushView passes
    // over that position.
    if (!ph || !ph->GetParent()) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->SetName("rotate_panel_cell_" + std::to_string(i));
    cell->SetPosition(ph->GetPosition());
    cell->SetScale(0.7);
    ph->GetParent()->AddChild(cell.get(), 10);
    cells_[static_cast<std::size_t>(i - 1)] = cell;
  }
  if (pointer) {
    pointer->SetAnchorPoint({0.5, 0.35});
    pointer->SetLocalZOrder(20);
  }
  // DeleteMe does not reset these switches, so a rebuilt view shows the choice made earlier on the
  // same page object.
  if (engine::Node* hook = view_->GetNode("img_cancel_hook")) hook->SetVisible(is_cancel_animate);
  if (engine::Node* hook = view_->GetNode("img_hook1")) hook->SetVisible(is_ten_turn);
  if (engine::Node* ten = view_->GetNode("layout_turn_10")) ten->SetVisible(false);
  XUI::AddClickEventListener(view_->GetNode("btn_refre_panel"), [this](engine::Node*) { OnRefefrePanelClick(); });
  XUI::AddClickEventListener(pointer, [this](engine::Node*) { OnStartTurnClick(); });
  XUI::AddClickEventListener(view_->GetNode("layout_cancel_animate"),
                             [this](engine::Node*) { OnCancelAnimateClick(); });
  XUI::AddClickEventListener(view_->GetNode("btn_fetch_rotate__all"), [this](engine::Node*) { OnFetchAllClick(); });
  total_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::ROTATE_PANEL_AWARD_TOTAL_DATA, [this] { FlushView(); }));
  begin_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(E::ROTATE_PANEL_AWARD_BEGIN_ROTATE, [this] { OnBeginRotate(); }));
  result_binding_ = ScopedBinding(GlobalEventSystem::Bind(
      E::ROTATE_PANEL_RESULT_BACK, [this](const RotatePanelResult& r) { OnRotateResultBack(r); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  FlushView();
}

void NatiBackStageRotatePanelAwardPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  AskData(ID::ROTATE_PANEL_AWARD);
  if (auto* r = view_->GetNode<engine::RichText>("rich_zhuan_desc")) {
    const BsActCfg* cfg = d->GetActCfgByActID(ID::ROTATE_PANEL_AWARD);
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 22, COLOR3B::YELLOW);
  }
  FlushTime();
}

void NatiBackStageRotatePanelAwardPage::DeleteMe() {
  total_binding_ = ScopedBinding();
  begin_binding_ = ScopedBinding();
  result_binding_ = ScopedBinding();
  timer_.Cancel();
  fix_now_time = 0;
  // The last action of a spin calls back into this page, so the actions are stopped while view_
  // can still find the pointer.
  if (view_)
    if (engine::Node* pointer = view_->GetNode("btn_rotate")) pointer->StopAllActions();
  for (auto& c : cells_) {
    if (c) c->RemoveFromParent();
    c.reset();
  }
  alert_.reset();
  result_wnd_.reset();
  view_ = nullptr;
}

// Positions count from 1 and array slots from 0. Null comes back outside 1 to 10 and for a slot
// that has no cell.
BaseCell* NatiBackStageRotatePanelAwardPage::GetCell(int position) const {
  if (position < 1 || position > kSectors) return nullptr;
  return cells_[static_cast<std::size_t>(position - 1)].get();
}

void NatiBackStageRotatePanelAwardPage::FlushView() {
  BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  const std::vector<BsRotatePanelKind::RotatePanelPrize> prizes =
      d->Kind<BsRotatePanelKind>().GetRotatePanelAwardCfgInfo();
  for (int pos = 1; pos <= kSectors; ++pos) {
    BaseCell* cell = GetCell(pos);
    if (!cell) continue;
    // With 8 prizes, positions 9 and 10 are emptied instead of keeping old items.
    if (pos > static_cast<int>(prizes.size())) {
      cell->ClearData();
      continue;
    }
    const auto& p = prizes[static_cast<std::size_t>(pos - 1)];
    cell->SetData(p.item);
    MarkTaken(cell, p.state == 1);
  }
  if (auto* r = view_->GetNode<engine::RichText>("rich_get_cnt_tip"))
    RichTextUtil::ParseRichText(r, d->Kind<BsRotatePanelKind>().GetRotatePanelTipTxt(), 20);
  if (auto* t = view_->GetNode<engine::Text>("txt_tota_refre_cost"))
    t->SetString(FormatText(Lang("JvBaoYBNum"), d->Kind<BsRotatePanelKind>().GetRotatePanelRefreNeedMoney()));
}

void NatiBackStageRotatePanelAwardPage::FlushTime() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  if (auto* t = view_->GetNode<engine::Text>("txt_rest_time"))
    t->SetString(LabelText("Common", "RemainTime") + d->GetActRemainTimeStrByActId(ID::ROTATE_PANEL_AWARD).first);
}

// Renews the turns text and starts the spin; the taken mark is left to the result or total-data
// event.
void NatiBackStageRotatePanelAwardPage::OnBeginRotate() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_get_cnt_tip"))
    RichTextUtil::ParseRichText(r, Data()->Kind<BsRotatePanelKind>().GetRotatePanelTipTxt(), 20);
  RotateToTargetPos(d->Kind<BsRotatePanelKind>().GetRotatePanelTurnTargetIdx());
}

void NatiBackStageRotatePanelAwardPage::RotateToTargetPos(int position) {
  engine::Node* pointer = view_ ? view_->GetNode("btn_rotate") : nullptr;
  // Checked before the button is locked, since a bad target would start no action and so no
  // EndSpin to unlock it.
  if (!pointer || position < 1 || position > kSectors) return;
  pointer->SetTouchEnabled(false);
  // An earlier sequence is dropped together with its EndSpin, so a restarted spin sends code 2
  // once.
  pointer->StopAllActions();
  if (!is_cancel_animate) {
    const double target = TargetAngle(position, true, engine::Random::Int(5, 8), engine::Random::Int(-20, 20));
    pointer->RunAction(engine::Sequence::Create(
        {engine::Ease::Create(engine::EaseKind::ExponentialOut, engine::RotateTo::Create(kSpinSeconds, target)),
         engine::CallFunc::Create([this] { EndSpin(); })}));
    return;
  }
  // With the animation off the pointer goes to the exact sector angle in 0.15 s and pauses 0.2 s
  // before EndSpin.
  pointer->RunAction(engine::Sequence::Create({engine::RotateTo::Create(kQuickMove, TargetAngle(position, false, 0, 0)),
                                               engine::DelayTime::Create(kQuickPause),
                                               engine::CallFunc::Create([this] { EndSpin(); })}));
}

// Both sequences end here: the lock set by RotateToTargetPos is lifted, and code 2 tells that the
// pointer has stopped.
void NatiBackStageRotatePanelAwardPage::EndSpin() {
  if (engine::Node* pointer = view_ ? view_->GetNode("btn_rotate") : nullptr) pointer->SetTouchEnabled(true);
  SendOper(2);
}

void NatiBackStageRotatePanelAwardPage::OnStartTurnClick() {
  if (is_ten_turn) return;
  if (!is_cancel_animate) {
    SendOper(1);
    return;
  }
  // The quick move locks the button for just 0.35 s, so this gate also spaces the requests: a
  // press at time 100 sets the limit to 101, later presses up to and including 101 are dropped,
  // and one at 101.5 passes.
  if (Status::NowTime > fix_now_time) {
    fix_now_time = Status::NowTime + 1;
    SendOper(1);
  }
}

void NatiBackStageRotatePanelAwardPage::OnRefefrePanelClick() {
  BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  // Set from the alert's checkbox; it lasts as long as the page object, because DeleteMe drops the
  // alert but keeps this flag.
  if (is_nolonger_alert) {
    SendOper(3);
    return;
  }
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
    alert_->SetCheckBoxFunc([this](bool ticked) { is_nolonger_alert = ticked; });
    alert_->SetOkFunc([] { SendOper(3); });
  }
  // The alert is built once and reused, so the current price has to be written into it before each
  // opening.
  alert_->SetLableString(FormatText(LangAt("BackStageActivity", "RotatePanelAward", 3),
                                    d->Kind<BsRotatePanelKind>().GetRotatePanelRefreNeedMoney()));
  alert_->Open();
}

void NatiBackStageRotatePanelAwardPage::OnFetchAllClick() { SendOper(4); }

void NatiBackStageRotatePanelAwardPage::OnCancelAnimateClick() {
  is_cancel_animate = !is_cancel_animate;
  if (engine::Node* hook = view_ ? view_->GetNode("img_cancel_hook") : nullptr) hook->SetVisible(is_cancel_animate);
}

// Takes two shapes of result: with a position, one prize read from its cell; without, a list of
// indexes looked up in the activity data. A pop_flag of 0 shows nothing, and only the value 1 lets
// a single result change its cell's taken mark.
void NatiBackStageRotatePanelAwardPage::OnRotateResultBack(const RotatePanelResult& r) {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || r.pop_flag == 0) return;
  if (!result_wnd_) result_wnd_ = MakeView<RotatePanelAwardResultWnd>();
  std::vector<ItemDataWrapper> items;
  if (r.position) {
    if (BaseCell* cell = GetCell(*r.position)) {
      if (r.pop_flag == 1) MarkTaken(cell, r.state == 1);
      if (const ItemDataWrapper* item = cell->GetItem()) items.push_back(*item);
    }
  } else {
    // An index with no configured prize is skipped, and the window opens with whatever items
    // remain.
    for (int idx : r.indexes)
      if (const ItemDataWrapper* item = d->Kind<BsRotatePanelKind>().GetRotatePanelOneAwardCfg(idx))
        items.push_back(*item);
  }
  result_wnd_->SetData(std::move(items));
  result_wnd_->Open();
}
