#include "game/back_stage_activity/back_stage_wheel_pages.h"

#include <cmath>
#include <string>

#include "engine/platform/random.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/common/colours.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using D = BackStageActivityData;
using bs_row::LangAt;

std::string WheelText(int n) { return LangAt("BackStageActivity", "YBWheelTexts", n); }

void SetRich(engine::RichText* node, const std::string& text, double size, COLOR3B colour = COLOR3B::WHITE) {
  if (node) RichTextUtil::ParseRichText(node, text, size, colour);
}
}  // namespace

const BsScoreWheelTraits BackStageActYBWheelPage::kTraits{ID::YB_WHEEL,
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
                                                          &D::GetYBWheelCfgInfo,
                                                          &D::GetCurOwnYBScore,
                                                          &D::GetYBWheelRecordList,
                                                          &D::GetYBWheelTurnPlace,
                                                          &D::IsYBWheelNeedRemind,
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

const BsScoreWheelTraits BackStageActLuckTurnPage::kTraits{ID::LUCK_TURN,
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
                                                           &D::GetLuckTurnCfgInfo,
                                                           &D::GetLuckOwnYBScore,
                                                           &D::GetLuckTurnRecordList,
                                                           &D::GetLuckTurnPlace,
                                                           &D::IsLuckTurnNeedRemind,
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

BsScoreWheelPage::~BsScoreWheelPage() { RemoveEvent(); }

int BsScoreWheelPage::ResetTipSeconds(std::int64_t t) {
  return static_cast<int>(86400 - TimeUtil::SecondsSinceMidnight(t));
}

int BsScoreWheelPage::HighlightCell(double rotation) {
  double r = std::fmod(rotation, 360.0);
  if (r < 0) r += 360.0;
  const int cell = static_cast<int>(std::ceil(r / 30.0));
  return r <= 50 ? cell : cell + 1;
}

engine::Node* BsScoreWheelPage::GetPointer() const { return view_ ? view_->GetNode(traits_.pointer) : nullptr; }

void BsScoreWheelPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (traits_.cells) CreateShowAwarPoolList();
  CreateRecordList();
  if (engine::Node* p = GetPointer()) p->SetAnchorPoint({0.5, 0});
  ShowTicks();
  InitEvent();
}

void BsScoreWheelPage::InitEvent() {
  if (engine::Node* help = view_->GetNode(traits_.help_btn)) help->SetVisible(false);
  XUI::AddClickEventListener(view_->GetNode(traits_.charge_btn), [this](engine::Node*) { OnClickChongzhiHandler(); });
  XUI::AddClickEventListener(view_->GetNode(traits_.start_btn), [this](engine::Node*) { OnStartTurnClick(); });
  XUI::AddClickEventListener(view_->GetNode(traits_.cancel_area), [this](engine::Node*) { OnCancelAnimateClick(); });
  XUI::AddClickEventListener(view_->GetNode(traits_.ten_area), [this](engine::Node*) { OnTenTurnClick(); });
  records_binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.records_event, [this] { OnRecordDataChange(); }));
  place_binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.place_event, [this] { OnTurnDataChange(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1));
}

void BsScoreWheelPage::RemoveEvent() {
  records_binding_ = ScopedBinding();
  place_binding_ = ScopedBinding();
  timer_.Cancel();
  highlight_.Cancel();
}

void BsScoreWheelPage::DeleteMe() {
  RemoveEvent();
  quick_end_.Cancel();
  record_list_.reset();
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  StopRemindTurnEffect();
  fix_now_time = 0;
  view_ = nullptr;
}

void BsScoreWheelPage::CreateShowAwarPoolList() {
  engine::Node* parent = view_->GetNode(traits_.cell_parent);
  if (!parent) return;
  for (int i = 1; i <= traits_.positions; ++i) {
    const std::optional<XuiPlaceholder> ph =
        view_->GetPlaceholder(std::string(traits_.position_prefix) + std::to_string(i));
    if (!ph) continue;
    auto cell = engine::MakeRef<BackStageActLuckTurnAwarRender>();
    cell->SetIndex(i);
    cell->Build();
    cell->SetName("luck_awar_cell_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    parent->AddChild(cell.get(), 100);
    cells_.push_back(cell);
  }
}

void BsScoreWheelPage::CreateRecordList() {
  engine::Node* parent = view_->GetNode(traits_.layout);
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(traits_.record_ph);
  if (!parent || !ph) return;
  record_list_ = std::make_unique<ListView>();
  record_list_->Create(parent, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageRecordRender>(),
                       ListView::Direction::Vertical, 100);
  record_list_->SetItemsInterval(2);
  if (record_list_->GetView()) record_list_->GetView()->SetName(std::string(traits_.record_ph) + "_list");
}

void BsScoreWheelPage::ShowTicks() {
  if (engine::Node* t = view_->GetNode(traits_.cancel_tick)) t->SetVisible(is_cancel_animate);
  if (engine::Node* t = view_->GetNode(traits_.ten_tick)) t->SetVisible(is_ten_turn);
}

void BsScoreWheelPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  bs_row::AskData(traits_.act_id);
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(traits_.act_id) : nullptr;
  SetRich(view_->GetNode<engine::RichText>(traits_.desc), cfg ? cfg->act_desc : std::string(), 24, COLOR3B::YELLOW);
  SetStaticInfo();
}

void BsScoreWheelPage::SetStaticInfo() {
  const BackStageActivityData* d = bs_row::Data();
  const std::optional<BsWheelCfgInfo>* cfg = d ? &(d->*traits_.cfg)() : nullptr;
  if (!view_ || !cfg || !*cfg) return;
  if (auto* t = view_->GetNode<engine::Text>(traits_.cost))
    t->SetString(FormatText(WheelText(2), (*cfg)->per_play_cost));
  const std::vector<int>& icons = (*cfg)->icons_bag;
  if (traits_.cells) {
    // Cells beyond the list get no data.
    for (auto& c : cells_) {
      const std::size_t i = static_cast<std::size_t>(c->GetIndex());
      if (i >= 1 && i <= icons.size()) c->SetData(BsLuckTurnAward{icons[i - 1]});
    }
    return;
  }
  for (std::size_t i = 1; i <= icons.size(); ++i) {
    auto* img = view_->GetNode<engine::ImageView>(std::string(traits_.position_prefix) + std::to_string(i));
    if (!img) continue;
    img->SetScale(0.8);
    img->LoadTexture(ResPath::GetItem(icons[i - 1]));
  }
}

void BsScoreWheelPage::OnRecordDataChange() {
  FlushRemainTime();
  FlushInfo();
}

void BsScoreWheelPage::FlushInfo() {
  const BackStageActivityData* d = bs_row::Data();
  if (!view_ || !d) return;
  if (auto* t = view_->GetNode<engine::Text>(traits_.score_text)) t->SetString(std::to_string((d->*traits_.score)()));
  if ((d->*traits_.remind)()) PlayRemindTurnEffect();
  else StopRemindTurnEffect();
  if (record_list_) {
    std::vector<BsWinRecord> rows;
    const std::vector<BsDrawWinRec>& recs = (d->*traits_.records)();
    rows.reserve(recs.size());
    for (const BsDrawWinRec& r : recs) rows.push_back({r.player_name, r.item_id, r.num});
    record_list_->SetDataList(rows);
    record_list_->JumpToTop();
    // Rows by position, newest first, for walks to find.
    for (int i = 1; i <= record_list_->GetCount(); ++i)
      if (BaseRender* row = record_list_->GetItemAt(i))
        row->SetName(std::string(traits_.record_ph) + "_row_" + std::to_string(i));
  }
}

void BsScoreWheelPage::FlushRemainTime() {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  if (auto* t = view_->GetNode<engine::Text>(traits_.time_text)) {
    const std::string left = d ? d->GetActRemainTimeStrByActId(traits_.act_id).first : std::string();
    if (!left.empty() && t->GetString() != left) t->SetString(left);
  }
  const int left = ResetTipSeconds(TimeCtrl::ServerNowSeconds());
  SetRich(view_->GetNode<engine::RichText>(traits_.reset_tip),
          FormatText(WheelText(1), TimeUtil::FormatSecond2Str(left, 1)), 22);
}

void BsScoreWheelPage::PlayRemindTurnEffect() {
  if (pulse_) return;
  engine::Node* btn = view_ ? view_->GetNode(traits_.start_btn) : nullptr;
  if (!btn) return;
  const engine::Size size = btn->GetContentSize();
  pulse_ = bs_row::Image(btn, "turn_pulse", ResPath::GetSkillIcon("common_exterior_effect"), size.width / 2,
                         size.height / 2, 10);
  pulse_->SetScale(0.5);
  engine::Node* pulse = pulse_.get();
  pulse_->RunAction(engine::RepeatForever::Create(
      engine::Sequence::Create({engine::Spawn::Create({engine::ScaleTo::Create(1, 1), engine::FadeOut::Create(1)}),
                                engine::CallFunc::Create([pulse] {
                                  pulse->SetScale(0.5);
                                  pulse->SetOpacity(255);
                                })})));
}

void BsScoreWheelPage::StopRemindTurnEffect() {
  if (!pulse_) return;
  pulse_->StopAllActions();
  pulse_->RemoveFromParent();
  pulse_ = nullptr;
}

void BsScoreWheelPage::SendOper(int oper_type) {
  BackStageActivityData* d = bs_row::Data();
  const std::optional<int> cmd = d ? d->GetOneOpenActCmdID(traits_.act_id) : std::nullopt;
  if (!cmd || !bs_row::Ctrl()) return;
  bs_row::Ctrl()->ReqBackStageActOpr(*cmd, traits_.act_id, 1, oper_type);
}

void BsScoreWheelPage::OnStartTurnClick() {
  if (!is_cancel_animate && !is_ten_turn) {
    SendOper(1);
    return;
  }
  // One request a second while an option is ticked: the short spin ends before the next.
  if (Status::NowTime <= fix_now_time) return;
  fix_now_time = Status::NowTime + 1;
  SendOper(is_ten_turn ? 3 : 1);
}

void BsScoreWheelPage::OnCancelAnimateClick() {
  is_cancel_animate = !is_cancel_animate;
  if (view_) ShowTicks();
}

void BsScoreWheelPage::OnTenTurnClick() {
  is_ten_turn = !is_ten_turn;
  if (view_) ShowTicks();
}

void BsScoreWheelPage::OnClickChongzhiHandler() {
  if (!view_) return;
  view_->Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}

void BsScoreWheelPage::OnTurnDataChange() {
  const BackStageActivityData* d = bs_row::Data();
  if (!view_ || !d) return;
  if (auto* t = view_->GetNode<engine::Text>(traits_.score_text)) t->SetString(std::to_string((d->*traits_.score)()));
  RotateToTargetPos((d->*traits_.place)());
}

void BsScoreWheelPage::RotateToTargetPos(int place) {
  engine::Node* pointer = GetPointer();
  if (!view_ || !pointer) return;
  if (auto* b = view_->GetNode<engine::Button>(traits_.start_btn)) b->SetEnabled(false);
  if (traits_.reset_pointer) pointer->SetRotation(0);
  // An absolute turn runs linearly from where the pointer stands: folding it first keeps every
  // spin going forward.
  engine::NormaliseRotation(*pointer);
  pointer->StopAllActions();
  const double base = (place - 1) * traits_.step_deg;
  if (!is_cancel_animate && !is_ten_turn) {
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
  const double target = base < pointer->GetRotation() ? base + 360.0 : base;
  pointer->RunAction(
      engine::Sequence::Create({engine::RotateTo::Create(kQuickMove, target), engine::DelayTime::Create(kQuickPause),
                                engine::CallFunc::Create([this, place] { EndSpin(place); })}));
}

void BsScoreWheelPage::EndSpin(int place) {
  if (!view_) return;
  if (auto* b = view_->GetNode<engine::Button>(traits_.start_btn)) b->SetEnabled(true);
  if (traits_.cells) {
    ShowAwarSelecStamp(place);
    highlight_.Cancel();
  }
  SendOper(2);
}

void BsScoreWheelPage::ShowAwarSelecStamp(int index) {
  for (auto& c : cells_) c->SetSelecStampVis(c->GetIndex() == index);
}

void BsScoreWheelPage::ChangeAwarMark() {
  if (engine::Node* p = GetPointer()) ShowAwarSelecStamp(HighlightCell(p->GetRotation()));
}
