/*
 * Runs a lottery board: it fills prize cells from server slots and configuration, sends draws and
 * resets, and walks a highlight round the board to the drawn cell. InitPage builds the nodes,
 * timers and event bindings; UpdateData must follow it, since prizes and prices wait for the
 * copied configuration. A draw sends operation 1 and starts the light, the answer lands in
 * OnResult, and LightTick stops at the cell it names. PlayResult then plays an animation whose end
 * sends operation 2. With skip_ set, OnResult goes straight to PlayResult. TearDown undoes
 * InitPage and also serves release and destruction.
 */
#include "game/back_stage_activity/laber_festival_acts/laber_lottery_page.h"

#include <algorithm>
#include <string>

#include "core/render_unit.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/laber_lottery_kind.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;
constexpr int kCells = 24;
constexpr double kLightShift = 38;

std::int64_t Gold() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0; }

// Paints a price green or red and switches its button to match. Holding exactly the cost counts as
// enough: 100 against 100 is green and enabled.
void Cost(XuiBaseView* view, std::string_view label, std::string_view btn, std::int64_t cost) {
  const bool enough = Gold() >= cost;
  if (auto* t = view->GetNode<engine::Text>(label)) {
    t->SetString(std::to_string(cost) + "钻");
    const COLOR3B c = enough ? COLOR3B::GREEN : COLOR3B::RED;
    t->SetTextColor({c.r, c.g, c.b});
  }
  XUI::SetButtonEnabled(view->GetNode(btn), enough);
}

}  // namespace

LaberFestivalFuFeiPage4::~LaberFestivalFuFeiPage4() { TearDown(); }

void LaberFestivalFuFeiPage4::InitPage(XuiBaseView* view) {
  // A second InitPage first drops the old cells, bindings and timers, so nothing is built or bound
  // twice.
  TearDown();
  view_ = view;
  if (!view_) return;
  engine::Node* board = view_->GetNode("layout_page4_show_awards");
  for (int i = 1; board && i <= kCells; ++i) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("show_award_" + std::to_string(i));
    if (!ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("lottery_cell_" + std::to_string(i));
    cell->SetCellBg(ResPath::GetCommon("cell_106"));
    cell->SetPosition(ph->x, ph->y);
    board->AddChild(cell.get(), 10);
    cells_.push_back(cell);
    auto light = HandleRenderUnit::CreateEffect(std::to_string(kHighlightEffect), board, 20, std::nullopt,
                                                engine::kMaxLoops, ph->x + kLightShift, ph->y + kLightShift);
    if (light) light->SetVisible(false);
    // Pushed even when null, so that lights_[i] stays paired with cells_[i]; users of lights_ test
    // for null.
    lights_.push_back(light);
  }
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_pass"); ph && board) {
    auto box = CheckToggle::Create("lottery_skip", [this](bool on) { skip_ = on; });
    box->SetPosition({ph->x + CheckToggle::kSide / 2, ph->y + CheckToggle::kSide / 2});
    board->AddChild(box.get(), 30);
    skip_box_ = box;
  }
  if (engine::Node* eff = view_->GetNode("layout_eff")) {
    idle_anim_ = HandleRenderUnit::CreateEffect(std::to_string(kIdleEffect), eff, 1, std::nullopt, engine::kMaxLoops);
  }
  if (engine::Node* b = view_->GetNode("btn_draw"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickDraw(); });
  if (engine::Node* b = view_->GetNode("btn_reset"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickReset(); });
  result_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(E::LABER_FUFEI_LOTTERY_DATA, [this](const BsLaberLotteryResult& r) { OnResult(r); }));
  reset_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(E::LABER_FUFEI_LOTTERY_DATA_RESET, [this] { SetAwardsData(); }));
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_GOLD) UpdateMoney();
      }));
  remain_.Start(view_, ID::LABER_FUFEI_LOTTERY, "page4_date");
  // Fills the text at once; the timer below first fires a second later.
  FlushDayCountdown();
  day_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushDayCountdown(); }, 1);
}

void LaberFestivalFuFeiPage4::UpdateData(const nlohmann::json& /*param_t*/) {
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::LABER_FUFEI_LOTTERY) : nullptr;
  if (!view_ || !cfg) return;
  if (auto* r = view_->GetNode<engine::RichText>("page4_desc"))
    RichTextUtil::ParseRichText(r, cfg->act_desc, 20, COLOR3B::YELLOW);
  // A copy, which later clicks and events read without looking the act up again. has_cfg_ guards
  // it: until it is set, slot data and gold changes are ignored.
  cfg_ = cfg->config;
  has_cfg_ = true;
  SetAwardsData();
  UpdateMoney();
}

// The window's release: the server hears that any result display is over, whether or not the
// tab was ever shown and whether or not the act is still open.
void LaberFestivalFuFeiPage4::DeleteMe() {
  TearDown();
  BackStageActivityData* d = Data();
  // Does not go through SendOper, which sends nothing once the act has no open instance.
  if (!d || !Ctrl()) return;
  Ctrl()->ReqBackStageActOpr(d->GetOneOpenActCmdID(ID::LABER_FUFEI_LOTTERY), ID::LABER_FUFEI_LOTTERY, 1, 2);
}

void LaberFestivalFuFeiPage4::TearDown() {
  // The timer and event callbacks capture this, so they go before the nodes they touch.
  light_timer_.Cancel();
  result_delay_.Cancel();
  day_timer_.Cancel();
  remain_.Cancel();
  result_binding_ = ScopedBinding();
  reset_binding_ = ScopedBinding();
  attr_binding_ = ScopedBinding();
  // The cells are also children of the board, so clearing the vector alone would leave them on
  // screen.
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  for (auto& l : lights_)
    if (l) {
      l->Stop();
      l->RemoveFromParent();
    }
  lights_.clear();
  for (auto* a : {&idle_anim_, &result_anim_})
    if (*a) {
      (*a)->Stop();
      (*a)->RemoveFromParent();
      a->reset();
    }
  if (skip_box_) skip_box_->RemoveFromParent();
  skip_box_.reset();
  skip_ = false;
  reset_alert_.reset();
  last_result_.reset();
  has_cfg_ = false;
  view_ = nullptr;
}

// The operations used here are 1 for a draw, 2 for the end of the result display and 3 for a
// reset. Without an open instance of the act nothing is sent.
void LaberFestivalFuFeiPage4::SendOper(int oper_type) {
  BackStageActivityData* d = Data();
  const std::optional<int> cmd = d ? d->GetOneOpenActCmdID(ID::LABER_FUFEI_LOTTERY) : std::nullopt;
  if (!cmd) return;
  Ctrl()->ReqBackStageActOpr(*cmd, ID::LABER_FUFEI_LOTTERY, 1, oper_type);
}

void LaberFestivalFuFeiPage4::SetAwardsData() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !has_cfg_) return;
  const auto& slots = d->Kind<BsLaberLotteryKind>().GetLaberFuFeiLotteryData();
  if (!slots) return;
  const std::optional<nlohmann::json> pools[2] = {bs_cfg::List(&cfg_, "itemList"),
                                                  bs_cfg::List(&cfg_, "itemSpeicialList")};
  // The light walks only cells that have a slot: 20 slots on 24 cells give 20, and surplus slots
  // are ignored.
  light_count_ = static_cast<int>(std::min(slots->size(), cells_.size()));
  for (std::size_t i = 0; i < static_cast<std::size_t>(light_count_); ++i) {
    const BsLaberLotteryKind::LaberLotterySlot& s = (*slots)[i];
    // lib_idx picks the prize list and id is a position in it counted from 1. A slot with lib_idx
    // 1 and id 3 shows the third entry of itemSpeicialList; an id below 1 clears the cell.
    const std::optional<nlohmann::json>& pool = pools[s.lib_idx == 1 ? 1 : 0];
    const nlohmann::json* e = pool && s.id >= 1 ? bs_cfg::At(*pool, static_cast<std::size_t>(s.id)) : nullptr;
    if (e) {
      ItemDataWrapper item;
      item.item_id = static_cast<int>(bs_cfg::Int(e, "id"));
      item.num = static_cast<int>(bs_cfg::Int(e, "count"));
      item.is_bind = static_cast<int>(bs_cfg::Int(e, "bind"));
      cells_[i]->SetData(item);
    } else {
      cells_[i]->ClearData();
    }
    XUI::SetLayoutImgsGrey(cells_[i].get(), s.state == 1);
  }
}

void LaberFestivalFuFeiPage4::UpdateMoney() {
  if (!view_ || !has_cfg_) return;
  Cost(view_, "draw_cost", "btn_draw", bs_cfg::Int(&cfg_, "CostMoney"));
  Cost(view_, "reset_cost", "btn_reset", bs_cfg::Int(&cfg_, "RefreshCostMoney"));
}

void LaberFestivalFuFeiPage4::OnClickDraw() {
  BackStageActivityData* d = Data();
  // Tested here as well as in SendOper, so that the light does not run for a draw that was never
  // sent.
  if (!view_ || !d || !d->GetOneOpenActCmdID(ID::LABER_FUFEI_LOTTERY)) return;
  SendOper(1);
  if (skip_ || light_count_ <= 0) return;
  // Starts within the first ten cells, or fewer on a short board: 24 slots give 1 to 10, 6 slots
  // give 1 to 6.
  StartLightRun(engine::Random::Int(1, std::min(10, light_count_)));
}

void LaberFestivalFuFeiPage4::OnClickSkip() {
  skip_ = !skip_;
  if (skip_box_) skip_box_->SetTicked(skip_);
}

void LaberFestivalFuFeiPage4::StartLightRun(int start) {
  // No slot, no run: nothing to light and nothing to stop on.
  if (light_count_ <= 0) return;
  light_pos_ = std::clamp(start, 1, light_count_);
  passes_left_ = 2;
  // Drops the pending result of an earlier run, which would otherwise light its cell in the middle
  // of this one. A timer still running is kept and simply continues from the new position.
  result_delay_.Cancel();
  if (!light_timer_.Active()) light_timer_ = GlobalTimerQuest::AddRunQuest([this] { LightTick(); }, kLightStep);
}

void LaberFestivalFuFeiPage4::LightTick() {
  if (!view_ || light_count_ <= 0) {
    light_timer_.Cancel();
    return;
  }
  // Read afresh on each tick, so an answer that arrives during the run still sets the stop. 0
  // matches no position.
  const int target = last_result_ ? last_result_->award_index() : 0;
  ShowOnly(light_pos_);
  if (++light_pos_ > light_count_) {
    light_pos_ = 1;
    --passes_left_;
  }
  // light_pos_ is already the next cell, so the run halts one short of the target and the delay
  // lights the target itself. With 24 slots, start 3 and target 5, it shows 3 to 24, then 1 to 24,
  // then 1 to 4; cell 5 follows after kResultDelay.
  if (passes_left_ == 0 && light_pos_ == target) {
    light_timer_.Cancel();
    result_delay_ = GlobalTimerQuest::AddDelayTimer(
        [this, target] {
          result_delay_ = TimerHandle();
          ShowOnly(target);
          PlayResult();
        },
        kResultDelay);
    return;
  }
  // A third pass without the result's cell: the run ends rather than going on for ever.
  if (passes_left_ < 0) {
    light_timer_.Cancel();
    ShowOnly(0);
  }
}

// Cells count from 1, so 0 puts out every light.
void LaberFestivalFuFeiPage4::ShowOnly(int cell) {
  for (std::size_t i = 0; i < lights_.size(); ++i)
    if (lights_[i]) lights_[i]->SetVisible(static_cast<int>(i + 1) == cell);
}

int LaberFestivalFuFeiPage4::LitCell() const {
  for (std::size_t i = 0; i < lights_.size(); ++i)
    if (lights_[i] && lights_[i]->IsVisible()) return static_cast<int>(i + 1);
  return 0;
}

void LaberFestivalFuFeiPage4::PlayResult() {
  if (idle_anim_) {
    idle_anim_->Stop();
    idle_anim_->SetVisible(false);
  }
  // A fresh sprite per result: it plays once and reports its end.
  if (result_anim_) result_anim_->RemoveFromParent();
  result_anim_.reset();
  if (engine::Node* eff = view_ ? view_->GetNode("layout_eff") : nullptr)
    result_anim_ = HandleRenderUnit::CreateEffect(std::to_string(kResultEffect), eff, 2, std::nullopt, 1, std::nullopt,
                                                  std::nullopt, [this] { OnResultAnimEnd(); });
  if (result_anim_) result_anim_->SetName("lottery_result_anim");
}

void LaberFestivalFuFeiPage4::OnResultAnimEnd() {
  // Hidden but kept; the next PlayResult or TearDown removes it.
  if (result_anim_) result_anim_->SetVisible(false);
  if (idle_anim_) {
    idle_anim_->SetVisible(true);
    // PlayResult stopped the idle sprite, so its own animation is set again to restart the loop.
    idle_anim_->SetAnimation(idle_anim_->GetSheetPath(), idle_anim_->GetAnimationName(), engine::kMaxLoops,
                             idle_anim_->GetSecondsPerFrame());
  }
  SendOper(2);
}

void LaberFestivalFuFeiPage4::OnResult(const BsLaberLotteryResult& r) {
  if (!view_) return;
  last_result_ = r.info();
  SetAwardsData();
  // Also covers skip being ticked while the light runs: the run is cut short and the drawn cell
  // lights at once. Without skip, LightTick picks up last_result_.
  if (r.info().type() == 1 && skip_) {
    light_timer_.Cancel();
    ShowOnly(r.info().award_index());
    PlayResult();
  }
}

void LaberFestivalFuFeiPage4::OnClickReset() {
  if (!view_ || !has_cfg_) return;
  // The alert is made once and reused; its text is rebuilt on each click from the current
  // configuration.
  if (!reset_alert_) {
    reset_alert_ = MakeView<Alert>();
    reset_alert_->SetShowCheckBox(true);
  }
  reset_alert_->SetLableString(
      FormatText(Language::Text("OperateActivity", "LaberLotteryResetAlert"), bs_cfg::Int(&cfg_, "RefreshCostMoney")));
  reset_alert_->SetOkFunc([this] { SendOper(3); });
  reset_alert_->Open();
}

void LaberFestivalFuFeiPage4::FlushDayCountdown() {
  if (!view_) return;
  // The remainder can dip below zero around the target time, and is then shown as zero.
  const std::int64_t left = CrossActivityData::GetTargetTime(24, 0) - CrossActivityData::NowTime();
  if (auto* t = view_->GetNode<engine::Text>("day_djs"))
    t->SetString(TimeUtil::FormatSecond2Str(static_cast<double>(std::max<std::int64_t>(left, 0)), 1) + "后重置");
}
