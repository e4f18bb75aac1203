/*
 * Runs the turntable's window, from picking prizes to the wheel's spin. LoadCallBack builds the
 * cells and binds the events; after that the buttons only send requests, and the stored events
 * make the window read OptionalTurntableData again. OnDataChange puts the prizes in slot order in
 * show_data_list_, and the wheel, the pop-up and the search for a draw's slot all index that list.
 * A result starts a timed spin, which ends by itself, by the skip button or by the window's
 * release; each of these sends award request 2.
 */
#include "game/optional_turntable/optional_turntable_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/common_action.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/events/welfare_event_type.h"
#include "game/optional_turntable/optional_turntable_event.h"
#include "game/optional_turntable/optional_turntable_ctrl.h"
#include "game/role/role_data.h"
#include "game/unlimit_privcard/unlimit_privcard_data.h"
#include "runtime/format_text.h"
#include "runtime/status.h"

namespace {
using node_util::Show;

engine::Color3B ToEngine(COLOR3B c) { return {c.r, c.g, c.b}; }

// Static, so the colour string is parsed once.
const COLOR3B& Plain() {
  static const COLOR3B c = Str2C3b("e9ded2");
  return c;
}

void SendOp(int op) {
  if (OptionalTurntableCtrl::Instance) OptionalTurntableCtrl::Instance->OptionalTurntableOpReq(op);
}

void SendGetAward(int op) {
  if (OptionalTurntableCtrl::Instance) OptionalTurntableCtrl::Instance->OptionalTurntableGetAwardReq(op);
}

std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// The refresh cost's item: the item itself, or the virtual item of its money type.
int ResetCostItem(const OptionalTableConfig::Cost& c) {
  // An id of 0 marks a cost paid in money. UpdateConsume uses the same test to choose between
  // purse and bag.
  return c.id != 0 ? c.id : ItemData::GetVirtualItemId(c.type).value_or(0);
}

// Equality counts as enough: 3/5 is red, 5/5 is green. An item without a config leaves the old
// icon in place.
void ShowCost(engine::ImageView* icon, engine::Text* text, int item_id, std::int64_t have, int need) {
  if (icon) {
    ItemConfigPtr cfg = ItemData::Config(item_id);
    if (cfg) icon->LoadTexture(ResPath::GetItem(cfg->icon));
  }
  if (text) {
    text->SetString(std::to_string(have) + "/" + std::to_string(need));
    text->SetTextColor(ToEngine(have >= need ? COLOR3B::GREEN : COLOR3B::RED));
  }
}

// Green means the limit is reached, so 2/3 is plain and 3/3 green.
void ShowCount(engine::Text* text, int n, int max) {
  if (!text) return;
  text->SetString(std::to_string(n) + "/" + std::to_string(max));
  text->SetTextColor(ToEngine(n < max ? Plain() : COLOR3B::GREEN));
}
}  // namespace

OptionalTurntableView::OptionalTurntableView() : XuiBaseView(ViewName::OptionalTurntableView) {
  is_modal = true;
  texture_path_list = {"res/xui/optional_turntable.png", "res/xui/explore.png", "res/xui/bag.png",
                       "res/xui/unlimit_privcard.png"};
  SetTitlePath(ResPath::GetOptionalTurntablePath("title"));
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 9, {0}}, E{"optional_turntable_ui_cfg", 1, {0}}, E{"common_ui_cfg", 10, {0}},
                E{"optional_turntable_ui_cfg", 2, {0}, false}};
}

OptionalTurntableView::~OptionalTurntableView() = default;

// Without the data singleton this reads 0, the same as a choice not yet confirmed.
int OptionalTurntableView::SelectState() const {
  return OptionalTurntableData::Instance ? OptionalTurntableData::Instance->GetOptionalTurntableSelectState() : 0;
}

void OptionalTurntableView::OpenCallBack() {
  SendOp(4);
  is_play_eff_ = false;
  need_play_eff_ = false;
  if (SelectState() == 0) SendOp(2);
}

void OptionalTurntableView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A second pass would add another set of cells to the panes and bind each event handler twice.
  if (loaded_times > 1) return;
  InitPage();
  InitEvent();
  Show(GetNode("frame_window"), false);
}

// The order matters: the lists must exist before UpdataCanSelectData fills them, and the wheel's
// cells before OnDataChange sets them. need_play_eff_ is cleared first so that the first fill
// plays no effect.
void OptionalTurntableView::InitPage() {
  need_play_eff_ = false;
  engine::Node* panel = GetNode("layout_select_panel");
  for (int g = 1; g <= 4; ++g) {
    const std::string n = std::to_string(g);
    select_lists_[static_cast<std::size_t>(g) - 1] = MakeLayoutList<OptionalTurntableItemCell>(
        *this, panel, "ph_select_list_" + n, "ph_select_item_" + n,
        {.interval = 5, .direction = ListView::Direction::Horizontal, .z = 5});
    if (ListView* list = select_lists_[static_cast<std::size_t>(g) - 1].get())
      if (engine::ListView* v = list->GetView()) v->SetName("select_item_list_" + n);
  }
  UpdataCanSelectData();
  // The optional grades' headings show only for grades the table has.
  for (int g = 3; g <= 4; ++g) Show(GetNode("grade_name_" + std::to_string(g)), GetOptionalTableConfig().GradeAt(g));
  Show(panel, false);

  if (engine::Node* btn = GetNode("btn_start_select")) CommonAction::ShowScaleAction(btn, 1.1);
  turn_pic_ = GetNode("turnPic");
  // The anchor lies outside the picture, 0.9 of its height beyond the edge, so a rotation swings
  // the pointer round the wheel's centre instead of turning it in place.
  if (turn_pic_) turn_pic_->SetAnchorPoint({0.5, -0.9});
  Show(GetNode("turnPic2"), false);

  show_data_list_.clear();
  engine::Node* pane = GetNode("itemPane");
  for (int i = 1; i <= kSlots; ++i) {
    auto cell = engine::MakeRef<OptionalTurntableCell>();
    cell->Build();
    cell->SetName("optional_turntable_slot_" + std::to_string(i));
    if (auto ph = GetPlaceholder("item" + std::to_string(i))) cell->SetPosition(ph->x, ph->y);
    cell->SetVisible(false);
    if (pane) pane->AddChild(cell, 10);
    // Slot i is kept at i - 1. The move comes last because the lines above still use the cell.
    show_cell_[static_cast<std::size_t>(i) - 1] = std::move(cell);
  }

  engine::Node* alert = GetNode("layout_alert");
  for (int i = 1; i <= kSlots; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("optional_turntable_alert_item_" + std::to_string(i));
    if (auto ph = GetPlaceholder("ph_item_" + std::to_string(i))) cell->SetPosition(ph->x, ph->y);
    cell->SetVisible(false);
    if (alert) alert->AddChild(cell, 10);
    alert_show_cell_[static_cast<std::size_t>(i) - 1] = std::move(cell);
  }
  if (engine::Node* modal = GetNode("modal")) modal->SetScale(1.5);
  // Above the lists, which sit on the panel at z 5.
  if (alert) alert->SetLocalZOrder(20);
  Show(alert, false);

  // Filled by hand here, because InitEvent binds the events only after this method and data stored
  // earlier would not be announced again.
  OnDataChange();
  UpdateConsume();
  UpdatePanel();
  if (engine::Node* btn = GetNode("btn_jump_privcard"); btn && !privcard_eff_)
    privcard_eff_ = HandleRenderUnit::CreateEffect("37", btn, -100);
}

void OptionalTurntableView::InitEvent() {
  XUI::AddClickEventListener(GetNode("btn_start_select"), [this](engine::Node*) { ClickBtnStartSelect(); });
  XUI::AddClickEventListener(GetNode("btn_start_draw"), [this](engine::Node*) { ClickBtnStartDraw(); });
  XUI::AddClickEventListener(GetNode("btn_jump"), [this](engine::Node*) { ClickBtnStopDraw(); });
  XUI::AddClickEventListener(GetNode("btn_close"), [this](engine::Node*) { ClickBtnClose(); });
  XUI::AddClickEventListener(GetNode("btn_reset"), [this](engine::Node*) { ClickBtnFlush(); });
  XUI::AddClickEventListener(GetNode("btn_sure"), [this](engine::Node*) { ClickBtnSure(); });
  XUI::AddClickEventListener(GetNode("btn_alert_close"), [this](engine::Node*) { ClickAlertBtnClose(); });
  XUI::AddClickEventListener(GetNode("btn_alert_reset"), [this](engine::Node*) { ClickBtnReset(); });
  XUI::AddClickEventListener(GetNode("btn_alert_start"), [this](engine::Node*) { ClickBtnAlertSure(); });
  XUI::AddClickEventListener(GetNode("btn_jump_privcard"), [this](engine::Node*) { ClickJumpPrivcard(); });

  // The handlers capture this, so each handle is kept in events_ for ReleaseCallBack to unbind; a
  // handler left bound would run on a destroyed window.
  events_.push_back(GlobalEventSystem::Bind(WelfareEventType::OPTIONAL_TURNTABLE_SELECT_NUM_CHANGE,
                                            [this](int grade) { CountSelectNum(grade); }));
  events_.push_back(
      GlobalEventSystem::Bind(WelfareEventType::OPTIONAL_TURNTABLE_RESULT_CHANGE, [this] { OnGiftChange(); }));
  events_.push_back(
      GlobalEventSystem::Bind(WelfareEventType::OPTIONAL_TURNTABLE_DATA_CHANGE, [this] { OnDataChange(); }));
  events_.push_back(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) {
    const OptionalTableConfig& cfg = GetOptionalTableConfig();
    // Other items' bag changes are skipped, as they cannot alter either cost line.
    if (c.item_id && (*c.item_id == cfg.DrawCost().id || *c.item_id == cfg.ResetCost().id)) UpdateConsume();
  }));
  events_.push_back(GlobalEventSystem::Bind(WelfareEventType::OPTIONAL_TURNTABLE_CAN_SELECT_DATA_CHANGE,
                                            [this] { UpdataCanSelectData(); }));
  events_.push_back(
      GlobalEventSystem::Bind(WelfareEventType::UNLIMIT_PRIVCARD_DATA_CHANGE, [this] { UpdataPrivcardRemind(); }));
}

void OptionalTurntableView::ShowIndexCallBack(int tab) { Flush(tab); }

void OptionalTurntableView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  UpdateConsume();
  UpdatePanel();
  UpdataPrivcardRemind();
}

void OptionalTurntableView::OnDataChange() {
  if (!IsLoaded() || !OptionalTurntableData::Instance) return;
  OptionalTurntableData& data = *OptionalTurntableData::Instance;
  const int s = data.GetOptionalTurntableSelectState();
  XUI::SetButtonEnabled(GetNode("btn_start_draw"), s == 1);
  if (auto* tip = GetNode<engine::ImageView>("tip_text"))
    tip->LoadTexture(ResPath::GetOptionalTurntablePath(s == 0 ? "tip_text_1" : "tip_text_2"));
  Show(GetNode("btn_start_select"), s == 0);
  Show(GetNode("show_start_text"), s == 1);

  std::vector<OptionalTurntableGradeData>& grades = data.GetOptionalTurntableData();
  // Pointers are sorted, so the stored order of the grades stays as it was. Slots follow grade,
  // then item index: grade 2 with items 3 and 1 plus grade 1 with item 5 gives slot 1 = (1, 5),
  // slot 2 = (2, 1), slot 3 = (2, 3).
  std::vector<OptionalTurntableGradeData*> order;
  for (OptionalTurntableGradeData& g : grades) order.push_back(&g);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto* a, const auto* b) { return a->level_type < b->level_type; });
  show_data_list_.clear();
  const OptionalTableConfig& cfg = GetOptionalTableConfig();
  for (OptionalTurntableGradeData* g : order) {
    // This sorts the stored data itself, which is why the mutable getter is used.
    std::stable_sort(g->award_data.begin(), g->award_data.end(),
                     [](const auto& a, const auto& b) { return a.award_idx < b.award_idx; });
    for (const OptionalTurntableAwardState& a : g->award_data)
      show_data_list_.push_back({g->level_type, a.award_idx, a.award_state, cfg.AwardAt(g->level_type, a.award_idx)});
  }
  // The size is tested first, so that a list that fits does not use up the one log line.
  if (show_data_list_.size() > static_cast<std::size_t>(kSlots) &&
      engine::logging::FirstTime("optional-turntable-slots"))
    Log("[OptionalTurntableView] ", show_data_list_.size(), " wheel entries; the first ", kSlots, " are shown");

  for (int i = 1; i <= kSlots; ++i) {
    OptionalTurntableCell* cell = GetShowCell(i);
    if (!cell) continue;
    // While the choice is unconfirmed the cells stay hidden, yet the list is filled, since
    // ClickBtnSure shows it in the pop-up.
    const bool on = s == 1 && static_cast<std::size_t>(i) <= show_data_list_.size();
    cell->SetVisible(on);
    if (!on) continue;
    const ShowEntry& e = show_data_list_[static_cast<std::size_t>(i) - 1];
    cell->SetData(OptionalTurntableSlot{e.award_state, e.show_award, i});
  }
  UpdateConsume();
}

void OptionalTurntableView::UpdateConsume() {
  if (!IsLoaded()) return;
  const OptionalTableConfig& cfg = GetOptionalTableConfig();
  const OptionalTableConfig::Cost draw = cfg.DrawCost();
  const std::int64_t have = BagCount(draw.id);
  ShowCost(GetNode<engine::ImageView>("consume_icon"), GetNode<engine::Text>("consume"), draw.id, have, draw.count);
  // The hint needs both the cost in the bag and a confirmed wheel; with either missing it is
  // hidden.
  Show(GetNode("remind_tip"), have >= draw.count && SelectState() == 1);

  const OptionalTableConfig::Cost reset = cfg.ResetCost();
  const int item = ResetCostItem(reset);
  // With id 0 the amount comes from the role's money of that type, otherwise from the bag.
  const std::int64_t own = reset.id == 0
                               ? (RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(reset.type) : 0)
                               : BagCount(reset.id);
  ShowCost(GetNode<engine::ImageView>("consume_icon2"), GetNode<engine::Text>("consume2"), item, own, reset.count);
}

void OptionalTurntableView::UpdatePanel() {
  if (!IsLoaded() || !OptionalTurntableData::Instance) return;
  const OptionalTurntableData& data = *OptionalTurntableData::Instance;
  const OptionalTableConfig& cfg = GetOptionalTableConfig();
  int n = 0;
  for (int g = 1; g <= 4; ++g) n += data.GetLevelSelectNum(g);
  ShowCount(GetNode<engine::Text>("select_all_num"), n, cfg.totalNum);
  // With a totalNum of 10, nine marks leave the button grey and the tenth lights it.
  XUI::SetLayoutImgsGrey(GetNode("btn_sure"), n < cfg.totalNum, true);
  // Grades 1 and 2 are written even when the table lacks them, with a limit of 0; grades 3 and 4
  // only when they have a row, matching the headings in InitPage.
  for (int g = 1; g <= 4; ++g)
    if (g <= 2 || cfg.GradeAt(g))
      ShowCount(GetNode<engine::Text>("select_num_" + std::to_string(g)), data.GetLevelSelectNum(g), cfg.MaxNum(g));
  // The draw and skip buttons swap places: is_play_eff_ decides which one is visible.
  Show(GetNode("btn_start_draw"), !is_play_eff_);
  Show(GetNode("btn_jump"), is_play_eff_);
}

void OptionalTurntableView::UpdataPrivcardRemind() {
  if (!IsLoaded()) return;
  std::optional<UnlimitPrivcardData::JumpCard> card = UnlimitPrivcardData::GetJumpCard(1);
  Show(GetNode("jump_privcard_remind"),
       card && UnlimitPrivcardData::Instance &&
           UnlimitPrivcardData::Instance->GetUnlimitPrivcardRemindById(card->card_id) > 0);
}

void OptionalTurntableView::UpdataCanSelectData() {
  // The effect has to start on the present cells before SetDataList brings the new rows. The flag
  // is set when the player confirms a refresh, so offers arriving for other reasons change without
  // it.
  if (need_play_eff_)
    for (auto& list : select_lists_)
      if (list)
        for (BaseRender* cell : list->GetAllItems())
          if (auto* c = dynamic_cast<OptionalTurntableItemCell*>(cell)) c->PlayEffect();
  need_play_eff_ = false;
  for (int g = 1; g <= 4; ++g)
    if (ListView* list = GetSelectList(g)) {
      std::vector<std::any> rows;
      if (OptionalTurntableData::Instance)
        for (const OptionalTurntableOffer& o : OptionalTurntableData::Instance->GetOptionalTurntableCanSelectData(g))
          rows.emplace_back(o);
      list->SetDataList(std::move(rows));
    }
  // Marks belong to the old offers, so they are dropped, and the pop-up closes with them.
  ClearShowItem();
}

// Counts the marked cells afresh instead of adding or subtracting one, so a repeated event cannot
// make the number drift. A marked cell without an offer does not count.
void OptionalTurntableView::CountSelectNum(int grade) {
  ListView* list = GetSelectList(grade);
  if (!list || !OptionalTurntableData::Instance) return;
  int n = 0;
  for (BaseRender* cell : list->GetAllItems())
    if (auto* c = dynamic_cast<OptionalTurntableItemCell*>(cell); c && c->GetIsSelect() && c->GetOffer()) ++n;
  OptionalTurntableData::Instance->SetLevelSelectNum(grade, n);
  UpdatePanel();
}

void OptionalTurntableView::ClearShowItem() {
  for (auto& list : select_lists_)
    if (list)
      for (BaseRender* cell : list->GetAllItems())
        if (auto* c = dynamic_cast<OptionalTurntableItemCell*>(cell)) c->SetIsSelect(false);
  Show(GetNode("layout_alert"), false);
}

void OptionalTurntableView::OnGiftChange() {
  if (!IsLoaded() || !OptionalTurntableData::Instance) return;
  is_play_eff_ = true;
  Show(GetNode("btn_start_draw"), false);
  Show(GetNode("btn_jump"), true);
  const OptionalTurntableResult& r = OptionalTurntableData::Instance->GetOptionalTurntableResult();
  int slot = 0;
  // Grade and index must both match, because item indexes start again from 1 in each grade. The
  // entry at position 2 is slot 3; without a match the slot stays 0.
  for (std::size_t i = 0; i < show_data_list_.size(); ++i)
    if (show_data_list_[i].level_type == r.level_type && show_data_list_[i].award_idx == r.award_idx) {
      slot = static_cast<int>(i) + 1;
      break;
    }
  PlayEff(slot);
}

// Folds the pointer's angle into 0 to 360, then sets a target some full turns ahead. Slot 4 with 3
// turns gives 3 * 36 + 1080 = 1188, so from 72 the spin takes 31 steps. At least one turn is
// needed to keep the target of a real slot ahead of any start angle.
void OptionalTurntableView::PlayEff(int slot, std::optional<int> turns) {
  engine::Node* pointer = turn_pic_.get();
  const double at = pointer ? pointer->GetRotation() : now_deg_;
  now_deg_ = std::fmod(at, 360.0);
  // fmod keeps the sign, so -36 has to become 324.
  if (now_deg_ < 0) now_deg_ += 360;
  if (pointer) pointer->SetRotation(now_deg_);
  const int n = turns.value_or(engine::Random::Int(3, 6));
  target_deg_ = (slot - 1) * kSlotDeg + 360.0 * n;
  // Zero lets the first tick step at once instead of waiting out a time left from the last spin.
  next_time_num_ = 0;
  scale_eff_num_ = 0;
  // A spin still running is stopped first; two timers would both advance the same angle.
  spin_timer_.Cancel();
  spin_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(Status::NowTime); }, kTick);
}

// The timer ticks every kTick, but a step is taken only once the wait has passed. The wait is
// worked out from the angle before the step: the last nine steps, with 324 down to 36 degrees
// left, wait 0.3 each, which makes the pointer slow down.
void OptionalTurntableView::FlushTime(double t) {
  if (t < next_time_num_) return;
  next_time_num_ = t + GetNextCdTime(now_deg_, target_deg_);
  engine::Node* pointer = turn_pic_.get();
  // The exact comparison of doubles works because both angles are whole multiples of 36. A start
  // off that grid would step past the target and never equal it.
  if (target_deg_ > 0 && now_deg_ != target_deg_) {
    now_deg_ += kSlotDeg;
    if (pointer) pointer->SetRotation(now_deg_);
  } else if (scale_eff_num_ < kBlinks) {
    // Counts 0 to 5 alternate between 130 and 255. As kBlinks is even, the last blink leaves the
    // pointer fully opaque.
    if (pointer) pointer->SetOpacity(scale_eff_num_ % 2 == 1 ? 255 : 130);
    ++scale_eff_num_;
  } else {
    EndSpin();
    // EndSpin has already cleared is_play_eff_, so neither the skip button nor ReleaseCallBack
    // reports this spin again.
    SendGetAward(2);
  }
}

// Shared by the natural end and the skip. The pointer's angle and opacity are left to the caller.
void OptionalTurntableView::EndSpin() {
  spin_timer_.Cancel();
  is_play_eff_ = false;
  Show(GetNode("btn_start_draw"), true);
  Show(GetNode("btn_jump"), false);
}

void OptionalTurntableView::ClickBtnStartSelect() { Show(GetNode("layout_select_panel"), true); }

void OptionalTurntableView::ClickBtnStartDraw() {
  // No new draw is asked for while the pointer is still turning to the last result.
  if (!is_play_eff_) SendGetAward(1);
}

void OptionalTurntableView::ClickBtnStopDraw() {
  if (!is_play_eff_) return;
  EndSpin();
  // The full target is kept, turns included: 1188 looks the same as 108, and the next PlayEff
  // folds it back.
  now_deg_ = target_deg_;
  if (engine::Node* pointer = turn_pic_.get()) {
    pointer->SetRotation(target_deg_);
    // A skip may come in the middle of a blink, when the opacity is 130.
    pointer->SetOpacity(255);
  }
  SendGetAward(2);
}

void OptionalTurntableView::ClickBtnClose() {
  Show(GetNode("layout_select_panel"), false);
  SendOp(2);
  ClearShowItem();
}

void OptionalTurntableView::ClickBtnFlush() {
  const OptionalTableConfig::Cost cost = GetOptionalTableConfig().ResetCost();
  // The pop-up is built on the first click and reused until the window is released, so its text is
  // composed once.
  if (!flush_alert_) {
    flush_alert_ = MakeView<Alert>();
    flush_alert_->SetShowCheckBox(true);
    ItemConfigPtr item = ItemData::Config(ResetCostItem(cost));
    flush_alert_->SetLableString(FormatText(Language::Text("Welfare", "OptionalTurntableFlushTip"),
                                            item ? item->name : std::string(), cost.count));
  }
  flush_alert_->SetOkFunc([this] {
    SendOp(5);
    // Tells UpdataCanSelectData to play the effect when the next offers arrive.
    need_play_eff_ = true;
  });
  flush_alert_->Open();
}

// Fills the pop-up from show_data_list_, the prizes the server last sent, and not from the marked
// cells. An entry without a table prize leaves its place empty, so cell i always stands for entry
// i.
void OptionalTurntableView::ClickBtnSure() {
  for (int i = 1; i <= kSlots; ++i) {
    BaseCell* cell = GetAlertCell(i);
    if (!cell) continue;
    const bool on = static_cast<std::size_t>(i) <= show_data_list_.size() &&
                    show_data_list_[static_cast<std::size_t>(i) - 1].show_award.has_value();
    cell->SetVisible(on);
    if (!on) continue;
    const ItemDataWrapper item = ItemData::AwardToItem(*show_data_list_[static_cast<std::size_t>(i) - 1].show_award);
    cell->SetData(item);
    cell->SetUpFlagIconVisible(EquipData::BeatsWornPiece(item));
  }
  Show(GetNode("layout_alert"), true);
}

void OptionalTurntableView::ClickAlertBtnClose() { Show(GetNode("layout_alert"), false); }

// Unlike ClickBtnClose, this leaves the selection panel open for a new choice.
void OptionalTurntableView::ClickBtnReset() {
  SendOp(2);
  ClearShowItem();
}

// Only sends the request and tidies the panel. The wheel appears when OnDataChange finds select
// state 1.
void OptionalTurntableView::ClickBtnAlertSure() {
  SendOp(3);
  Show(GetNode("layout_select_panel"), false);
  ClearShowItem();
}

// Without a jump card the other window is opened at index 1.
void OptionalTurntableView::ClickJumpPrivcard() {
  std::optional<UnlimitPrivcardData::JumpCard> card = UnlimitPrivcardData::GetJumpCard(1);
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::UnlimitPrivcardView);
  ViewManager::Instance->FlushView(ViewName::UnlimitPrivcardView, 0, "SelectIndex",
                                   nlohmann::json{{"index", card ? card->index : 1}});
}

void OptionalTurntableView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (SelectState() == 0) SendOp(2);
}

// Events are unbound first, so no handler can reach cells that are being dropped. A spin cut short
// still sends award request 2, as its timer will no longer do so. SelectState reads the data
// singleton, so it still works after the cells are gone.
void OptionalTurntableView::ReleaseCallBack() {
  for (EventHandle h : events_)
    if (h) GlobalEventSystem::UnBind(h);
  events_.clear();
  for (auto& list : select_lists_) list.reset();
  for (auto& c : show_cell_) c.reset();
  for (auto& c : alert_show_cell_) c.reset();
  spin_timer_.Cancel();
  if (is_play_eff_) SendGetAward(2);
  is_play_eff_ = false;
  flush_alert_.reset();
  if (SelectState() == 0) SendOp(2);
  privcard_eff_.reset();
  turn_pic_.reset();
  show_data_list_.clear();
}
