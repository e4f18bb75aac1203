/*
 * Runs both score wheels as one page template, steered by a traits row that supplies the node
 * names, timings, events and read function. InitPage builds the cells, the record list and the
 * listeners; UpdateData does nothing before that, then asks for data and fills the fixed parts. A
 * click only sends operation 1 or 3. The pointer moves when the place event arrives, and EndSpin
 * sends operation 2 once it has stopped. State is read afresh from the model as a ScoreWheelShown,
 * while the two tick flags are shared by the click and the spin: either one selects the short
 * move.
 */
#include "game/back_stage_activity/back_stage_wheel_pages.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/back_stage_activity/kinds/score_wheel_kind.h"
#include "game/common/colours.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/draw_grid_items.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using D = BsScoreWheelKind;

void SetRich(engine::RichText* node, const std::string& text, double size, COLOR3B colour = COLOR3B::WHITE) {
  if (node) RichTextUtil::ParseRichText(node, text, size, colour);
}

// The frameworks' award cells and record rows.
BsLuckTurnAward SlotOf(const BackStageActLuckTurnAwarRender*, int icon) { return {icon}; }
// The pointer argument only picks the overload by its type and is not read, which is why
// CreateRecordList can pass a null Record pointer. Another framework needs its own SlotOf and
// RowsOf before the page template can be instantiated for it.
LuckTurnSlot SlotOf(const OperateActLuckTurnAwarRender*, int icon) { return {icon}; }
RenderFactory RowsOf(const BsWinRecord*) { return MakeRenderFactory<BackStageRecordRender>(); }
RenderFactory RowsOf(const WinRecord*) { return MakeRenderFactory<RecordRender>(); }

// The getters are template arguments, so each instantiation is a plain function whose address fits
// the read pointer of the constant-initialized traits. An empty result means there is no model. A
// result can still hold an empty cfg, which SetStaticInfo checks for separately.
template <auto Cfg, auto Score, auto Records, auto Place, auto Remind>
std::optional<ScoreWheelShown> ReadBackStage() {
  const BackStageActivityData* d = bs_row::Data();
  if (!d) return std::nullopt;
  const D& k = d->Kind<D>();
  return ScoreWheelShown{(k.*Cfg)(), (k.*Score)(), (k.*Records)(), (k.*Place)(), (k.*Remind)()};
}
}  // namespace

// Constant-initialized: the operated twin copies it while statics start.
constinit const BsScoreWheelTraits BackStageActYBWheelPage::kTraits{
    ID::YB_WHEEL,
    D::kYBWheelSectors,
    45,
    5,
    8,
    80,
    5,
    engine::EaseKind::ExponentialOut,
    false,
    false,
    &E::YB_WHEEL_RECORD_DATA_CHANGE,
    &E::YB_WHEEL_TURN_PLACE_CHANGE,
    &ReadBackStage<&D::GetYBWheelCfgInfo, &D::GetCurOwnYBScore, &D::GetYBWheelRecordList, &D::GetYBWheelTurnPlace,
                   &D::IsYBWheelNeedRemind>,
    "layout_yuanbao_wheel",
    "img_point",
    "btn_start_turn",
    "btn_yuanbao_charge",
    "btn_yb_wheel_tip",
    "layout_cancel_animate",
    "img_hook",
    "layout_turn_10",
    "img_hook1",
    "txt_per_time_cost",
    "txt_my_yb_score",
    "txt_yuanbao_wheel_time",
    "rich_clean_tip",
    "rich_yuanbao_wheel_des",
    "ph_yuanbao_record_list",
    "ph_wheel_record_content",
    "img_wheel_sec_",
    {},
    {}};

// Constant-initialized: the operated twin copies it while statics start.
constinit const BsScoreWheelTraits BackStageActLuckTurnPage::kTraits{
    ID::LUCK_TURN,
    D::kLuckTurnCells,
    30,
    3,
    5,
    0,
    4,
    engine::EaseKind::SineOut,
    true,
    true,
    &E::LUCK_TURN_WHEEL_RECORD_DATA_CHANGE,
    &E::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE,
    &ReadBackStage<&D::GetLuckTurnCfgInfo, &D::GetLuckOwnYBScore, &D::GetLuckTurnRecordList, &D::GetLuckTurnPlace,
                   &D::IsLuckTurnNeedRemind>,
    "layout_luck_plate",
    "luck_turn_point",
    "btn_luck_start_turn",
    "btn_luck_charge",
    "btn_luck_plate_tip",
    "layout_luck_cancel_animate",
    "img_luck_hook",
    "layout_luck_turn_10",
    "img_luck_hook1",
    "txt_luck_per_cost",
    "txt_luck_my_score",
    "txt_luck_plate_time",
    "rich_luck_clean_tip",
    "rich_luck_plate_des",
    "ph_luck_record_list",
    "ph_luck_record_content",
    "ph_awrd_pos_",
    "ph_luck_awar_item",
    "layout_show_awar_pool"};

// ---- Award cell ----

void BackStageActLuckTurnAwarRender::CreateChild() {
  SetContentSize({kSize, kSize});
  bs_row::Image(this, "img_awar_bg", ResPath::GetCommon("cell_bg"), kSize / 2, kSize / 2, 0);
  bs_row::Image(this, "img_awar_icon", ResPath::DefTexture(), kSize / 2, kSize / 2, 1);
  auto sel = bs_row::Image(this, "img_selec", ResPath::GetCommon("cell_select_bg_2"), kSize / 2, kSize / 2, 2);
  // Cell 1 starts highlighted. The index is read here, so the page calls SetIndex before Build.
  sel->SetVisible(GetIndex() == 1);
}

void BackStageActLuckTurnAwarRender::OnFlush() {
  const BsLuckTurnAward* a = GetDataAs<BsLuckTurnAward>();
  if (!a) return;
  if (auto* icon = bs_row::Child<engine::ImageView>(*this, "img_awar_icon"))
    icon->LoadTexture(ResPath::GetItem(a->icon));
}

void BackStageActLuckTurnAwarRender::SetSelecStampVis(bool visible) { bs_row::ShowNode(*this, "img_selec", visible); }

bool BackStageActLuckTurnAwarRender::IsSelecStampVisible() const {
  const engine::Node* n = GetChildByName("img_selec");
  return n && n->IsVisible();
}

// ---- Page ----

#define SWP_TEMPLATE template <class Cell, class Record>
// These two macros stand for the template head and the class name in the member definitions below;
// Cell and Record in the bodies come from them.
#define SWP ScoreWheelPage<Cell, Record>

SWP_TEMPLATE
SWP::~ScoreWheelPage() { RemoveEvent(); }

// At 23:59:50 local time 86390 seconds have passed, which gives 10. Midnight itself gives 86400,
// so the result does not reach 0.
SWP_TEMPLATE
int SWP::ResetTipSeconds(std::int64_t t) { return static_cast<int>(86400 - TimeUtil::SecondsSinceMidnight(t)); }

// std::fmod keeps the sign, so a negative rotation is lifted by 360 first: -30 becomes 330. The
// started steps of 30 degrees are then counted, with one added above 50: 20 gives 1, 50 gives 2,
// and 100 gives 4 and then 5. A result that is no cell's index turns every highlight off in
// ShowAwarSelecStamp.
SWP_TEMPLATE
int SWP::HighlightCell(double rotation) {
  double r = std::fmod(rotation, 360.0);
  if (r < 0) r += 360.0;
  const int cell = static_cast<int>(std::ceil(r / 30.0));
  return r <= 50 ? cell : cell + 1;
}

SWP_TEMPLATE
engine::Node* SWP::GetPointer() const { return view_ ? view_->GetNode(traits_.pointer) : nullptr; }

SWP_TEMPLATE
void SWP::InitPage(XuiBaseView* view) {
  // Tears down whatever an earlier call built, so a second InitPage does not double the cells and
  // bindings. It also clears view_ and therefore has to come before the assignment. The helpers
  // called below use view_ unchecked and rely on the test here.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (traits_.cells) CreateShowAwarPoolList();
  CreateRecordList();
  // Rotation goes about the anchor point, so the anchor is moved from the pointer's middle to its
  // end; otherwise it would spin around its own centre.
  if (engine::Node* p = GetPointer()) p->SetAnchorPoint({0.5, 0});
  ShowTicks();
  InitEvent();
}

SWP_TEMPLATE
void SWP::InitEvent() {
  if (engine::Node* help = view_->GetNode(traits_.help_btn)) help->SetVisible(false);
  XUI::AddClickEventListener(view_->GetNode(traits_.charge_btn), [this](engine::Node*) { OnClickChongzhiHandler(); });
  XUI::AddClickEventListener(view_->GetNode(traits_.start_btn), [this](engine::Node*) { OnStartTurnClick(); });
  XUI::AddClickEventListener(view_->GetNode(traits_.cancel_area), [this](engine::Node*) { OnCancelAnimateClick(); });
  XUI::AddClickEventListener(view_->GetNode(traits_.ten_area), [this](engine::Node*) { OnTenTurnClick(); });
  // Both events come from the traits, so a page hears only its own act. The records event
  // refreshes the score, pulse and rows; the place event starts a spin.
  records_binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.records_event, [this] { OnRecordDataChange(); }));
  place_binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.place_event, [this] { OnTurnDataChange(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1));
}

// Assigning an empty ScopedBinding drops the binding held before. The highlight timer is cancelled
// here too, because a page torn down in the middle of a spin does not get as far as the cancel in
// EndSpin.
SWP_TEMPLATE
void SWP::RemoveEvent() {
  records_binding_ = ScopedBinding();
  place_binding_ = ScopedBinding();
  timer_.Cancel();
  highlight_.Cancel();
}

SWP_TEMPLATE
void SWP::DeleteMe() {
  RemoveEvent();
  quick_end_.Cancel();
  record_list_.reset();
  // The cells are children of a node in the view, so dropping the page's references alone would
  // leave them on screen.
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  StopRemindTurnEffect();
  fix_now_time = 0;
  view_ = nullptr;
}

SWP_TEMPLATE
void SWP::CreateShowAwarPoolList() {
  engine::Node* parent = view_->GetNode(traits_.cell_parent);
  if (!parent) return;
  // Positions count from 1. A missing placeholder is skipped, so cells_ can be shorter than
  // traits_.positions; later code therefore goes by GetIndex() and not by the place in the vector.
  for (int i = 1; i <= traits_.positions; ++i) {
    const std::optional<XuiPlaceholder> ph =
        view_->GetPlaceholder(std::string(traits_.position_prefix) + std::to_string(i));
    if (!ph) continue;
    auto cell = engine::MakeRef<Cell>();
    cell->SetIndex(i);
    cell->Build();
    cell->SetName("luck_awar_cell_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    parent->AddChild(cell.get(), 100);
    cells_.push_back(cell);
  }
}

SWP_TEMPLATE
void SWP::CreateRecordList() {
  engine::Node* parent = view_->GetNode(traits_.layout);
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(traits_.record_ph);
  // Without the layout or the placeholder record_list_ stays null, and FlushInfo then leaves out
  // the rows.
  if (!parent || !ph) return;
  record_list_ = std::make_unique<ListView>();
  record_list_->Create(parent, ph->x, ph->y, ph->w, ph->h, RowsOf(static_cast<const Record*>(nullptr)),
                       ListView::Direction::Vertical, 100);
  record_list_->SetMargin(2);
  if (record_list_->GetView()) record_list_->GetView()->SetName(std::string(traits_.record_ph) + "_list");
}

SWP_TEMPLATE
void SWP::ShowTicks() {
  if (engine::Node* t = view_->GetNode(traits_.cancel_tick)) t->SetVisible(is_cancel_animate);
  if (engine::Node* t = view_->GetNode(traits_.ten_tick)) t->SetVisible(is_ten_turn);
}

// Refreshes only the description, the cost and the icons. The score, the pulse and the rows follow
// with the records event.
SWP_TEMPLATE
void SWP::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  src_.AskData();
  SetRich(view_->GetNode<engine::RichText>(traits_.desc), src_.ActDesc(), 24, COLOR3B::YELLOW);
  SetStaticInfo();
}

SWP_TEMPLATE
void SWP::SetStaticInfo() {
  const std::optional<ScoreWheelShown> shown = Read();
  if (!view_ || !shown || !shown->cfg) return;
  const BsWheelCfgInfo& cfg = *shown->cfg;
  if (auto* t = view_->GetNode<engine::Text>(traits_.cost)) t->SetString(FormatText(WheelText(2), cfg.per_play_cost));
  const std::vector<int>& icons = cfg.icons_bag;
  if (traits_.cells) {
    // Cells beyond the list get no data.
    for (auto& c : cells_) {
      // The cell index starts at 1 and the icon list at 0, so cell 3 takes icons[2].
      const std::size_t i = static_cast<std::size_t>(c->GetIndex());
      if (i >= 1 && i <= icons.size()) c->SetData(SlotOf(c.get(), icons[i - 1]));
    }
    return;
  }
  // The wheel's sector images already belong to the layout and are found by prefix and number; an
  // icon without a matching image is skipped.
  for (std::size_t i = 1; i <= icons.size(); ++i) {
    auto* img = view_->GetNode<engine::ImageView>(std::string(traits_.position_prefix) + std::to_string(i));
    if (!img) continue;
    img->SetScale(0.8);
    img->LoadTexture(ResPath::GetItem(icons[i - 1]));
  }
}

SWP_TEMPLATE
void SWP::OnRecordDataChange() {
  FlushRemainTime();
  FlushInfo();
}

// Needs the model but not the configuration. The pulse on the start button follows the remind flag
// on each call, and both effect methods do nothing when the pulse is already in the wanted state.
SWP_TEMPLATE
void SWP::FlushInfo() {
  const std::optional<ScoreWheelShown> shown = Read();
  if (!view_ || !shown) return;
  if (auto* t = view_->GetNode<engine::Text>(traits_.score_text)) t->SetString(std::to_string(shown->score));
  if (shown->remind) PlayRemindTurnEffect();
  else StopRemindTurnEffect();
  if (record_list_) {
    std::vector<Record> rows;
    rows.reserve(shown->records.size());
    for (const BsDrawWinRec& r : shown->records) rows.push_back({r.player_name, r.item_id, r.num});
    record_list_->SetDataList(rows);
    record_list_->JumpToTop();
    // Rows by position, newest first, for walks to find.
    for (int i = 1; i <= record_list_->GetCount(); ++i)
      if (BaseRender* row = record_list_->GetItemAt(i))
        row->SetName(std::string(traits_.record_ph) + "_row_" + std::to_string(i));
  }
}

SWP_TEMPLATE
void SWP::FlushRemainTime() {
  if (!view_) return;
  if (auto* t = view_->GetNode<engine::Text>(traits_.time_text)) {
    const std::string left = src_.RemainTimeText();
    // Empty once the act is over: the label goes blank rather than keep its last second.
    if (t->GetString() != left) t->SetString(left);
  }
  const int left = ResetTipSeconds(TimeCtrl::ServerNowSeconds());
  SetRich(view_->GetNode<engine::RichText>(traits_.reset_tip),
          FormatText(WheelText(1), TimeUtil::FormatSecond2Str(left, 1)), 22);
}

SWP_TEMPLATE
void SWP::PlayRemindTurnEffect() {
  // One pulse at a time: repeated record events would otherwise stack images on the button.
  if (pulse_) return;
  engine::Node* btn = view_ ? view_->GetNode(traits_.start_btn) : nullptr;
  if (!btn) return;
  const engine::Size size = btn->GetContentSize();
  pulse_ = bs_row::Image(btn, "turn_pulse", ResPath::GetSkillIcon("common_exterior_effect"), size.width / 2,
                         size.height / 2, 10);
  pulse_->SetScale(0.5);
  // The endless action runs on this node, so its callback takes a raw pointer; a counted reference
  // would have the node keep itself alive. Each round grows from 0.5 to 1 while fading for a
  // second, then the callback sets the scale and opacity back.
  engine::Node* pulse = pulse_.get();
  pulse_->RunAction(engine::RepeatForever::Create(
      engine::Sequence::Create({engine::Spawn::Create({engine::ScaleTo::Create(1, 1), engine::FadeOut::Create(1)}),
                                engine::CallFunc::Create([pulse] {
                                  pulse->SetScale(0.5);
                                  pulse->SetOpacity(255);
                                })})));
}

SWP_TEMPLATE
void SWP::StopRemindTurnEffect() {
  if (!pulse_) return;
  pulse_->StopAllActions();
  pulse_->RemoveFromParent();
  pulse_ = nullptr;
}

// Operation 1 asks for one turn, 3 for the ten-turn option, and 2 reports that the pointer has
// stopped. The award index is 1 in all three cases.
SWP_TEMPLATE
void SWP::SendOper(int oper_type) {
  ActOpr opr;
  opr.award_index = 1;
  opr.oper_type = oper_type;
  src_.Operate(opr);
}

// Without a ticked option the request goes out at once, and the button is disabled when the spin
// starts. With one, a click at 100.0 sets the limit to 101.0: a click at exactly 101.0 is still
// dropped, one at 101.1 goes out. The ten-turn option decides the operation even when both are
// ticked.
SWP_TEMPLATE
void SWP::OnStartTurnClick() {
  if (!is_cancel_animate && !is_ten_turn) {
    SendOper(1);
    return;
  }
  // One request a second while an option is ticked: the short spin ends before the next.
  if (Status::NowTime <= fix_now_time) return;
  fix_now_time = Status::NowTime + 1;
  SendOper(is_ten_turn ? 3 : 1);
}

// The flag is read at the next click and the next place event; a spin already under way keeps its
// course.
SWP_TEMPLATE
void SWP::OnCancelAnimateClick() {
  is_cancel_animate = !is_cancel_animate;
  if (view_) ShowTicks();
}

SWP_TEMPLATE
void SWP::OnTenTurnClick() {
  is_ten_turn = !is_ten_turn;
  if (view_) ShowTicks();
}

SWP_TEMPLATE
void SWP::OnClickChongzhiHandler() {
  if (!view_) return;
  // Nothing touches view_ after Close(); the charge window is opened through the view manager.
  view_->Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}

SWP_TEMPLATE
void SWP::OnTurnDataChange() {
  const std::optional<ScoreWheelShown> shown = Read();
  if (!view_ || !shown) return;
  if (auto* t = view_->GetNode<engine::Text>(traits_.score_text)) t->SetString(std::to_string(shown->score));
  // The operated model keeps any place the server names; the pointer stops only on the wheel.
  if (shown->place < 1 || shown->place > traits_.positions) {
    // Logged once for each act. No spin starts for such a place, so no operation 2 is sent for it
    // either, though the score above is already updated.
    if (engine::logging::FirstTime("score wheel place " + std::to_string(traits_.act_id)))
      Log("[ScoreWheelPage] act ", traits_.act_id, ": a turn's place ", shown->place, " outside 1..",
          traits_.positions);
    return;
  }
  RotateToTargetPos(shown->place);
}

SWP_TEMPLATE
void SWP::RotateToTargetPos(int place) {
  engine::Node* pointer = GetPointer();
  if (!view_ || !pointer) return;
  // The button stays disabled until EndSpin. An earlier spin stopped below no longer reaches its
  // own EndSpin, so the new sequence has to end with one.
  if (auto* b = view_->GetNode<engine::Button>(traits_.start_btn)) b->SetEnabled(false);
  if (traits_.reset_pointer) pointer->SetRotation(0);
  // An absolute turn runs linearly from where the pointer stands: folding it first keeps every
  // spin going forward.
  engine::NormaliseRotation(*pointer);
  pointer->StopAllActions();
  // Place 1 lies at 0 degrees. With steps of 45 degrees place 3 lies at 90, with steps of 30 at
  // 60.
  const double base = (place - 1) * traits_.step_deg;
  if (!is_cancel_animate && !is_ten_turn) {
    // The long spin adds whole turns and a small random offset. On the eight-sector wheel place 3
    // with n = 6 and k = -10 gives 90 + 2160 - 2 = 2248. There k goes up to 80, or 16 degrees,
    // which is less than half a sector. An offset_k of 0 stops exactly on the base.
    const int n = engine::Random::Int(traits_.turns_min, traits_.turns_max);
    const int k = traits_.offset_k > 0 ? engine::Random::Int(-traits_.offset_k, traits_.offset_k) : 0;
    const double target = base + 360.0 * n + 0.2 * k;
    if (traits_.cells) {
      highlight_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { ChangeAwarMark(); }, kHighlightStep));
    }
    pointer->RunAction(engine::Sequence::Create(
        {engine::Ease::Create(traits_.ease, engine::RotateTo::Create(traits_.duration, target)),
         engine::CallFunc::Create([this, place] { EndSpin(place); })}));
    return;
  }
  // The short move also goes forward only: from 270 degrees to place 2 at 45 the target becomes
  // 405. A pointer reset to 0 above goes straight to the base.
  const double target = base < pointer->GetRotation() ? base + 360.0 : base;
  pointer->RunAction(
      engine::Sequence::Create({engine::RotateTo::Create(kQuickMove, target), engine::DelayTime::Create(kQuickPause),
                                engine::CallFunc::Create([this, place] { EndSpin(place); })}));
}

SWP_TEMPLATE
void SWP::EndSpin(int place) {
  // A spin that ends after DeleteMe finds no view and reports nothing.
  if (!view_) return;
  if (auto* b = view_->GetNode<engine::Button>(traits_.start_btn)) b->SetEnabled(true);
  if (traits_.cells) {
    // The final highlight comes from the drawn place, not from the pointer's angle, and the timer
    // is cancelled in the same step so that no later tick moves it.
    ShowAwarSelecStamp(place);
    highlight_.Cancel();
  }
  SendOper(2);
}

SWP_TEMPLATE
void SWP::ShowAwarSelecStamp(int index) {
  for (auto& c : cells_) c->SetSelecStampVis(c->GetIndex() == index);
}

SWP_TEMPLATE
void SWP::ChangeAwarMark() {
  if (engine::Node* p = GetPointer()) ShowAwarSelecStamp(HighlightCell(p->GetRotation()));
}

SWP_TEMPLATE
std::string SWP::WheelText(int n) const { return src_.LangAt("YBWheelTexts", n); }

// A traits row without a read function counts as having no model, and the callers then leave the
// page as it is.
SWP_TEMPLATE
std::optional<ScoreWheelShown> SWP::Read() const { return traits_.read ? traits_.read() : std::nullopt; }

// The member bodies are in this .cpp, so every Cell and Record pair in use must be instantiated
// here; a new pair without its line fails to link.
template class ScoreWheelPage<BackStageActLuckTurnAwarRender, BsWinRecord>;
template class ScoreWheelPage<OperateActLuckTurnAwarRender, WinRecord>;
