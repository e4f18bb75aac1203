/*
 * Runs two award wheels from one page class, with a traits row per wheel naming its act, events,
 * data getters and view nodes. InitPage builds the cells, bars and effect, binds the events and
 * then does a full refresh, while DeleteMe undoes all of it. A click on the start button only
 * sends a request. The spin begins when the place event arrives, and once the arrow has stopped
 * the page sends a second operation. Data events refresh the texts and either one cell's stamp or
 * all the awards.
 */
#include "game/back_stage_activity/back_stage_rising_wheel_pages.h"

#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/platform/random.h"
#include "engine/rotation.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/rising_wheel_kind.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using D = BackStageActivityData;

// The two constants belong together: 8 cells × 45 degrees make the full 360. Changing one without
// the other makes the arrow stop off its cell.
constexpr int kCells = 8;
constexpr double kStepDeg = 45;
}  // namespace

// The initialisers are positional, so their order must follow the fields of BsRisingWheelTraits.
// Many neighbours share a type, and two swapped names or getters would still compile. The page
// keeps a reference to this row, which works because it is static.
const BsRisingWheelTraits BackStageActNewLuckTurnPage::kTraits{ID::NEW_LUCK_TURN,
                                                               false,
                                                               &E::NEW_LUCK_TURN_WHEEL_DATA_CHANGE,
                                                               &E::NEW_LUCK_TURN_WHEEL_TURN_PLACE_CHANGE,
                                                               &BsRisingWheelKind::GetNewLuckTurnCfgInfo,
                                                               &BsRisingWheelKind::GetNewLuckTurnData,
                                                               &BsRisingWheelKind::GetNewLuckOwnYBScore,
                                                               &BsRisingWheelKind::GetNewLuckTurnNowCost,
                                                               &BsRisingWheelKind::GetNewLuckTurnRestCnt,
                                                               &BsRisingWheelKind::GetNewLuckTurnPlace,
                                                               "layout_new_luck_turn",
                                                               "img_newturn_rotate",
                                                               "btn_newturn_rotate",
                                                               "layout_newturn_cancel_animate",
                                                               "ph_rp_newitem_",
                                                               "ph_new_numb_",
                                                               "",
                                                               4,
                                                               "ph_new_turn_effec",
                                                               "txt_new_luck_turn_1",
                                                               "txt_new_luck_turn_2",
                                                               "txt_new_luck_turn_3",
                                                               "txt_new_luck_turn_4",
                                                               "txt_new_luck_turn_5",
                                                               "txt_new_luck_plate_time",
                                                               ""};

// The true flag selects the festival cell class and moves the bars on to the spend pair of the
// config, which is why two bars are enough here.
const BsRisingWheelTraits BackStageActFestivalNewLuckTurnPage::kTraits{
    ID::FESTIVAL_LUCK_TURN,
    true,
    &E::FESTIVAL_NEW_LUCK_TURN_WHEEL_DATA_CHANGE,
    &E::FESTIVAL_NEW_LUCK_TURN_WHEEL_TURN_PLACE_CHANGE,
    &BsRisingWheelKind::GetFestivalNewLuckTurnCfgInfo,
    &BsRisingWheelKind::GetFestivalNewLuckTurnData,
    &BsRisingWheelKind::GetFestivalNewLuckOwnYBScore,
    &BsRisingWheelKind::GetFestivalNewLuckTurnNowCost,
    &BsRisingWheelKind::GetFestivalNewLuckTurnRestCnt,
    &BsRisingWheelKind::GetFestivalNewLuckTurnPlace,
    "layout_new_luck_turn_festival",
    "img_newturn_rotate_festival",
    "btn_newturn_rotate_festival",
    "layout_newturn_cancel_animate_festival",
    "ph_rp_newitem_festival_",
    "ph_new_numb_",
    "_festival",
    2,
    "ph_new_turn_effec_festival",
    "",
    "txt_new_luck_turn_2_festival",
    "txt_new_luck_turn_3_festival",
    "txt_new_luck_turn_4_festival",
    "txt_new_luck_turn_5_festival",
    "txt_new_luck_plate_time_festival",
    "btn_luck_turn_go_spend_festival"};

// ---- Award cells ----

void BackStageActNewLuckTurnAwarRender::CreateChild() {
  // The base builds its own children first. The stamp then starts hidden and is looked up by name
  // later, so the name must match the one used in SetFetchedStampVis.
  BaseCell::CreateChild();
  auto stamp = bs_row::Image(this, "img_fetched_stamp", ResPath::GetCommon("stamp_37"), 40, 40, 100000);
  stamp->SetVisible(false);
}

// The idx is stored before SetData so that a flush of the new item already reads the state of the
// right award.
void BackStageActNewLuckTurnAwarRender::SetAward(const BsNewLuckTurnAward& award) {
  arr_idx_ = award.arr_idx;
  SetData(award.item);
}

void BackStageActNewLuckTurnAwarRender::OnFlush() {
  BaseCell::OnFlush();
  // A cell without an item leaves before the stamp is touched, so the stamp keeps whatever
  // visibility it had.
  if (!GetItem()) return;
  SetFetchedStampVis(StampState() == 1);
}

// Looks the state up by the cell's 1-based wheel position. Without activity data it gives 0, which
// hides the stamp, since only 1 shows it.
int BackStageActNewLuckTurnAwarRender::StampState() const {
  const D* d = bs_row::Data();
  return d ? d->Kind<BsRisingWheelKind>().GetNewLuckTurnOneState(GetIndex()) : 0;
}

// Uses the idx stored by SetAward instead of the position, so the answer means something only
// after an award has been set.
int BackStageActFestivalNewLuckTurnAwarRender::StampState() const {
  const D* d = bs_row::Data();
  return d ? d->Kind<BsRisingWheelKind>().GetFestivalNewLuckTurnOneState(arr_idx_) : 0;
}

void BackStageActNewLuckTurnAwarRender::SetFetchedStampVis(bool visible) {
  bs_row::ShowNode(*this, "img_fetched_stamp", visible);
}

bool BackStageActNewLuckTurnAwarRender::IsFetchedStampVisible() const {
  const engine::Node* n = GetChildByName("img_fetched_stamp");
  return n && n->IsVisible();
}

// ---- Page ----

BsRisingWheelPage::~BsRisingWheelPage() { RemoveEvent(); }

// DeleteMe comes first so that a second call does not double the cells, bars and bindings. It also
// clears view_, so the new view has to be assigned after it.
void BsRisingWheelPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  CreateShowAwarPoolList();
  // The arrow turns about a point below its foot.
  if (engine::Node* arrow = view_->GetNode(traits_.arrow)) arrow->SetAnchorPoint({0.5, -0.65});
  if (engine::Node* skip = view_->GetNode(traits_.cancel_area)) skip->SetVisible(false);
  InitEvent();
  // Position 0 asks for the full refresh. The cells must exist by now, as this is what puts the
  // first awards into them.
  OnDataChange(0, 0);
}

void BsRisingWheelPage::CreateShowAwarPoolList() {
  engine::Node* parent = view_->GetNode(traits_.layout);
  if (!parent) return;
  if (cells_.empty()) {
    const std::string prefix(traits_.cell_prefix);
    for (int i = 1; i <= kCells; ++i) {
      const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(prefix + std::to_string(i));
      // A missing placeholder leaves a gap, so a slot in cells_ need not equal position − 1. Other
      // methods therefore find a cell by GetIndex, not by its slot.
      if (!ph) continue;
      engine::RefPtr<BackStageActNewLuckTurnAwarRender> cell =
          traits_.festival ? engine::RefPtr<BackStageActNewLuckTurnAwarRender>(
                                 engine::MakeRef<BackStageActFestivalNewLuckTurnAwarRender>())
                           : engine::MakeRef<BackStageActNewLuckTurnAwarRender>();
      cell->SetIndex(i);
      cell->Build();
      cell->SetName("new_luck_cell_" + std::to_string(i));
      cell->SetPosition(ph->x, ph->y);
      parent->AddChild(cell.get(), 100);
      cells_.push_back(cell);
    }
  }
  for (int i = 1; i <= traits_.bars; ++i) {
    // For the festival wheel, bar 1 gives "ph_new_numb_1_festival".
    const std::string name = std::string(traits_.bar_prefix) + std::to_string(i) + std::string(traits_.bar_suffix);
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(name);
    if (!ph) continue;
    auto bar = NumberBar::Create();
    bar->SetName(name + "_bar");
    bar->SetRootPath(ResPath::GetCommonPath("num_100_"));
    bar->SetGravity(NumberBarGravity::Center);
    bar->SetSpace(-4);
    bar->SetNumber(0);
    // The bar is centred on its position, hence the middle of the placeholder and not its corner.
    bar->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    parent->AddChild(bar.get(), 300);
    bar->SetTag(300);
    bars_.push_back(bar);
  }
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(traits_.effect_ph)) {
    effect_ = HandleRenderUnit::CreateEffect(std::to_string(kEffect), parent, 1000, FrameTime::Effect,
                                             COMMON_CONSTS::MAX_LOOPS, ph->x + ph->w / 2, ph->y + ph->h / 2);
    if (effect_) effect_->SetName(std::string(traits_.effect_ph) + "_effect");
  }
}

void BsRisingWheelPage::InitEvent() {
  XUI::AddClickEventListener(view_->GetNode(traits_.start_btn), [this](engine::Node*) { OnStartTurnClick(); });
  if (!traits_.go_spend_btn.empty())
    XUI::AddClickEventListener(view_->GetNode(traits_.go_spend_btn),
                               [this](engine::Node*) { OnClickGoSpendHandler(); });
  // The event carries a position and a state: a position above 0 changes one stamp, any other
  // value refreshes everything.
  data_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(*traits_.data_event, [this](int position, int state) { OnDataChange(position, state); }));
  place_binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.place_event, [this] { OnTurnDataChange(); }));
  // The label keeps its last text once the act has run out.
  remain_.Start(view_, traits_.act_id, std::string(traits_.time_text));
}

// Reached from both DeleteMe and the destructor, so it has to stand being run twice on the same
// page.
void BsRisingWheelPage::RemoveEvent() {
  data_binding_ = ScopedBinding();
  place_binding_ = ScopedBinding();
  remain_.Cancel();
}

// Events are dropped first so that none arrives while the nodes are being removed. view_ is
// cleared last because finding the arrow still needs it. Stopping the arrow also drops the
// callback waiting at the end of a spin, so an interrupted spin sends no stop report.
void BsRisingWheelPage::DeleteMe() {
  RemoveEvent();
  if (effect_) {
    effect_->Stop();
    effect_->RemoveFromParent();
  }
  effect_ = nullptr;
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  for (auto& b : bars_) b->RemoveFromParent();
  bars_.clear();
  if (view_)
    if (engine::Node* arrow = view_->GetNode(traits_.arrow)) arrow->StopAllActions();
  view_ = nullptr;
}

void BsRisingWheelPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const D* d = bs_row::Data();
  // There are two levels of absence: the pointer is null without activity data, and the optional
  // is empty while there is no config. Both leave the bars as they are.
  const std::optional<BsNewLuckTurnCfg>* cfg = d ? &(d->Kind<BsRisingWheelKind>().*traits_.cfg)() : nullptr;
  if (!view_ || !cfg || !*cfg) return;
  const std::int64_t values[] = {(*cfg)->chargeFactor, (*cfg)->chargeRate, (*cfg)->spendFactor, (*cfg)->spendRate};
  // The festival wheel's two bars are the spend pair.
  const std::size_t first = traits_.festival ? 2 : 0;
  // With first = 2, bars 0 and 1 take values[2] and values[3], the spend factor and rate. With
  // first = 0, four bars take all four values in order.
  for (std::size_t i = 0; i < bars_.size() && first + i < std::size(values); ++i)
    bars_[i]->SetNumber(values[first + i]);
}

void BsRisingWheelPage::FlushInfo() {
  const D* d = bs_row::Data();
  const std::optional<BsNewLuckTurnRec>* info = d ? &(d->Kind<BsRisingWheelKind>().*traits_.info)() : nullptr;
  if (!view_ || !info || !*info) return;
  // Skips a text the traits leave unnamed as well as one the view does not have, so both wheels
  // can share the list of calls below.
  auto set = [this](std::string_view node, std::int64_t v) {
    if (node.empty()) return;
    if (auto* t = view_->GetNode<engine::Text>(node)) t->SetString(std::to_string(v));
  };
  set(traits_.charge_text, (*info)->charge_money);
  set(traits_.spend_text, (*info)->spend_money);
  set(traits_.cost_text, (d->Kind<BsRisingWheelKind>().*traits_.cost)());
  set(traits_.points_text, (d->Kind<BsRisingWheelKind>().*traits_.points)());
  set(traits_.rest_text, (d->Kind<BsRisingWheelKind>().*traits_.rest)());
}

void BsRisingWheelPage::OnDataChange(int position, int state) {
  if (!view_) return;
  FlushInfo();
  // A single-position event changes only that cell's stamp and leaves the awards alone.
  if (position > 0) {
    for (auto& c : cells_)
      if (c->GetIndex() == position) c->SetFetchedStampVis(state == 1);
    return;
  }
  const D* d = bs_row::Data();
  const std::optional<BsNewLuckTurnCfg>* cfg = d ? &(d->Kind<BsRisingWheelKind>().*traits_.cfg)() : nullptr;
  if (!cfg || !*cfg) return;
  for (auto& c : cells_) {
    const std::size_t i = static_cast<std::size_t>(c->GetIndex());
    // Positions count from 1 and the bag from 0, so cell 3 reads icons_bag[2]. A cell beyond the
    // bag, or with an empty entry, keeps its former content.
    if (i >= 1 && i <= (*cfg)->icons_bag.size() && (*cfg)->icons_bag[i - 1]) c->SetAward(*(*cfg)->icons_bag[i - 1]);
  }
}

// Only the points text is renewed before the spin; the other texts change with the data event.
void BsRisingWheelPage::OnTurnDataChange() {
  const D* d = bs_row::Data();
  if (!view_ || !d) return;
  if (!traits_.points_text.empty())
    if (auto* t = view_->GetNode<engine::Text>(traits_.points_text))
      t->SetString(std::to_string((d->Kind<BsRisingWheelKind>().*traits_.points)()));
  RotateToTargetPos((d->Kind<BsRisingWheelKind>().*traits_.place)());
}

void BsRisingWheelPage::RotateToTargetPos(int place) {
  engine::Node* arrow = view_ ? view_->GetNode(traits_.arrow) : nullptr;
  if (!arrow) return;
  // The button stays disabled until the callback at the end of the spin enables it again.
  if (auto* b = view_->GetNode<engine::Button>(traits_.start_btn)) b->SetEnabled(false);
  // An absolute turn runs from where the arrow stands: folding it first keeps every spin going
  // forward without resetting the arrow.
  engine::NormaliseRotation(*arrow);
  // An unfinished spin is dropped together with its callback, so two turns never pull at the arrow
  // at once.
  arrow->StopAllActions();
  const int n = engine::Random::Int(3, 5);
  // Place 1 is at 0 degrees. Place 3 with n = 4 gives 2 × 45 + 1440 = 1530, four full turns and a
  // stop at 90.
  const double target = (place - 1) * kStepDeg + 360.0 * n;
  // The sequence runs the callback only after the turn has ended, so operation 2 goes out when the
  // arrow stands on its place.
  arrow->RunAction(engine::Sequence::Create(
      {engine::Ease::Create(engine::EaseKind::SineOut, engine::RotateTo::Create(kSpinSeconds, target)),
       engine::CallFunc::Create([this] {
         if (!view_) return;
         if (auto* b = view_->GetNode<engine::Button>(traits_.start_btn)) b->SetEnabled(true);
         SendOper(2);
       })}));
}

void BsRisingWheelPage::SendOper(int oper_type) { bs_row::Operate(traits_.act_id, 1, oper_type); }

// Sends the request and nothing more. The arrow moves once the place event brings the result.
void BsRisingWheelPage::OnStartTurnClick() { SendOper(1); }

void BsRisingWheelPage::OnClickGoSpendHandler() {
  if (!view_) return;
  // No member is used after Close, so the rest works even if closing tears the page down. Keep it
  // so when adding steps.
  view_->Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Shop, 1);
}
