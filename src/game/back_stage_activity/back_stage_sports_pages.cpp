/*
 * Fills the race, ranking, boss income, world-cup boss and win record parts of the activity hub.
 * InitPage finds the layout's nodes, builds lists at their placeholders and starts a repeating
 * quest for the remaining time. On the race, ranking and world-cup pages UpdateData sends a
 * request, and a bound event later copies the stored state into the nodes and lists; the boss
 * income page reads the store directly. Rows build their children in CreateChild, redraw them from
 * their record in OnFlush, and send claims or purchases through Operate. DeleteMe drops bindings
 * and timers ahead of the lists and the view pointer, because those callbacks hold a raw page
 * pointer.
 */
#include "game/back_stage_activity/back_stage_sports_pages.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/log.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/boss_income_kind.h"
#include "game/back_stage_activity/kinds/new_rank_kind.h"
#include "game/back_stage_activity/kinds/sports_kind.h"
#include "game/back_stage_activity/kinds/world_cup_boss_kind.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/label_text.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/time_util.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

using namespace bs_row;

// Builds a list with the position and size of placeholder `ph`. The result is null when the
// placeholder or the parent is missing, so callers test the list before they use it. The view is
// named after the placeholder: "ph_item_list_1" gives "ph_item_list_1_list".
std::unique_ptr<ListView> ListAt(XuiBaseView& view, engine::Node* parent, std::string_view ph, RenderFactory f,
                                 ListView::Direction dir, double interval) {
  const std::optional<XuiPlaceholder> p = view.GetPlaceholder(ph);
  if (!p || !parent) return nullptr;
  auto list = std::make_unique<ListView>();
  list->Create(parent, p->x, p->y, p->w, p->h, std::move(f), dir, 10);
  list->SetItemsInterval(interval);
  if (list->GetView()) list->GetView()->SetName(std::string(ph) + "_list");
  return list;
}

// Does nothing for a null node, which lets callers pass the result of a node lookup straight in.
template <class T>
void SetRich(T* node, const std::string& text, double size, COLOR3B colour = COLOR3B::WHITE) {
  if (node) RichTextUtil::ParseRichText(node, text, size, colour);
}

}  // namespace

// ---- Race tier row ----

BackStageSportsItem::~BackStageSportsItem() { timer_.Cancel(); }

// Creates all kCells award cells once and hides them; OnFlush then only shows, hides and refills
// them. The node names set here are the keys by which OnFlush finds the labels, button and stamp
// again, so a rename has to be made in both places.
void BackStageSportsItem::CreateChild() {
  RowBg(*this, kW, kH);
  for (int i = 0; i < kCells; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("ph_cell_" + std::to_string(i + 1));
    cell->SetScale(0.8);
    cell->SetPosition(110 + 76 * i, 10);
    cell->SetVisible(false);
    AddChild(cell.get(), 99);
    cells_.push_back(cell);
  }
  Label(this, "txt_item_name", 20, 110, kH - 14, {0, 0.5});
  Label(this, "txt_rest_title", 18, kW - 150, kH - 14, {0.5, 0.5});
  Label(this, "txt_rest_cnt", 18, kW - 70, kH - 14, {0.5, 0.5});
  time_text_ = Label(this, "txt_fetch_awar_time", 18, kW - 150, 18, {0.5, 0.5}, 100);
  fetch_text_ = Label(this, "txt_fetch_awar", 18, kW - 60, 18, {0.5, 0.5}, 100);
  Image(this, "img_state", ResPath::GetCommon("stamp_3"), kW - 70, kH / 2, 2);
  Btn(this, "btn_fetch", kW - 70, kH / 2, Lang("Fetch"));
  XUI::AddClickEventListener(GetChildByName("btn_fetch"), [this](engine::Node*) { OnFetchClicked(); });
}

// Draws a tier in one of two forms: a first-place tier that names its holder and has no button, or
// a counted tier with a remaining number and either a button or a stamp. The row may have shown
// another tier before, so both branches reset the countdown and the timer.
void BackStageSportsItem::OnFlush() {
  const BsSportsTier* t = GetDataAs<BsSportsTier>();
  if (!t) return;
  const std::string icon =
      ResPath::GetOperateActsRes("icon_" + std::to_string(BsSportsKind::GetSportsAndRankIconIDByActID(t->act_id)));
  if (!icon_) {
    icon_ = Image(this, "ph_open_cell", icon, 50, kH / 2, 10);
  } else {
    icon_->LoadTexture(icon);
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    // Two awards show cells 0 and 1 and hide the others. Awards past kCells are not drawn.
    cells_[i]->SetVisible(i < t->awards.size());
    if (i < t->awards.size()) cells_[i]->SetData(t->awards[i]);
  }
  SetText(*this, "txt_item_name", t->desc);
  auto* stamp = Child<engine::ImageView>(*this, "img_state");
  // Both fields must be set for the first-place form. An empty name means that nobody holds the
  // place yet: the stamp and the "ZanWu" text appear and no countdown starts.
  if (t->top1_name && t->top1_role_id) {
    ShowNode(*this, "btn_fetch", false);
    if (stamp) stamp->SetVisible(t->top1_name->empty());
    SetText(*this, "txt_rest_title", Language::Text("OpenServiceAcitivity", "TopOne"));
    SetText(*this, "txt_rest_cnt", t->top1_name->empty() ? Language::Text("Common", "ZanWu") : *t->top1_name);
    // The labels are blanked before the countdown starts, because SetTimerCountDown can return
    // without writing them when the activity has no config; the time of an earlier tier would then
    // stay on the row.
    ShowCountdown(0);
    timer_.Cancel();
    if (!t->top1_name->empty()) SetTimerCountDown();
    return;
  }
  // Stops a countdown left from a first-place tier shown earlier in this row; otherwise its next
  // tick would write a time onto a counted tier.
  timer_.Cancel();
  ShowCountdown(0);
  SetText(*this, "txt_rest_title", Lang("RestCnt"));
  // A max_cnt of -1 means no limit, so rest_cnt is not shown for it.
  SetText(*this, "txt_rest_cnt",
          t->max_cnt == -1 ? Language::Text("OpenServiceAcitivity", "NoLimit") : std::to_string(t->rest_cnt));
  const bool can = t->state == STANDARD_SPROTS_FETCH_STATE::CAN_FETCH;
  ShowNode(*this, "btn_fetch", can);
  if (!stamp) return;
  // The stamp and the button share one position, so exactly one of them is visible. The texture
  // matters only when nothing can be fetched, and a state other than the two named ones gets
  // "stamp_11".
  stamp->SetVisible(!can);
  if (!can)
    stamp->LoadTexture(ResPath::GetCommon(t->state == STANDARD_SPROTS_FETCH_STATE::NOT_COMPLETE   ? "stamp_3"
                                          : t->state == STANDARD_SPROTS_FETCH_STATE::HAVE_FETCHED ? "stamp_10"
                                                                                                  : "stamp_11"));
}

// Works out the seconds left, shows them and arms itself again after kCountdownRearm. The time is
// computed afresh on each run rather than counted down, so a late tick causes no drift. The chain
// ends when the record or its config is gone or when no time is left.
void BackStageSportsItem::SetTimerCountDown() {
  const BsSportsTier* t = GetDataAs<BsSportsTier>();
  if (!t) return;
  // Server time is preferred; the device clock stands in while ServerNow gives nothing above zero.
  const double server = TimeCtrl::ServerNow();
  const std::int64_t now =
      server > 0 ? static_cast<std::int64_t>(server) : static_cast<std::int64_t>(std::time(nullptr));
  std::int64_t left = 0;
  if (BackStageActivityData::IsDailySports(t->act_id)) {
    const TimeCtrl::ClockTime c = TimeCtrl::ClockOf(now);
    // Daily races end at midnight. At 21:30:15 the day has used 77415 seconds, so 86400 - 77415 =
    // 8985 are left.
    left = 86400 - (c.hour * 3600 + c.minute * 60 + c.second);
  } else {
    const BackStageActivityData* d = Data();
    const BsActCfg* cfg = d ? d->GetActCfgByActID(t->act_id) : nullptr;
    if (!cfg) return;
    // The subtraction saturates, so an extreme end_time from the config cannot overflow and turn
    // up with the wrong sign.
    left = SaturatingSub(cfg->end_time, now);
  }
  if (left <= 0) {
    ShowCountdown(0);
    timer_.Cancel();
    return;
  }
  // Re-arming moves the pending timer rather than making a new one: every row re-arms at once.
  if (!timer_.Restart(kCountdownRearm))
    timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer([this] { SetTimerCountDown(); }, kCountdownRearm));
  ShowCountdown(left);
}

// Sets both countdown labels, or blanks them when `left` is zero or less. shown_left_ remembers
// the last value to skip repeated text updates, so the two labels must be written through here
// alone; a direct write would leave the remembered value out of step with the screen.
void BackStageSportsItem::ShowCountdown(std::int64_t left) {
  if (left == shown_left_) return;
  shown_left_ = left;
  const bool on = left > 0;
  if (time_text_) time_text_->SetString(on ? TimeUtil::FormatSecond2Str(static_cast<double>(left), 0) : std::string());
  if (fetch_text_) fetch_text_->SetString(on ? Language::Text("OpenServiceAcitivity", "Fetch") : std::string());
}

// The tier is identified by the row's index in the list. Sorting or filtering awards_info before
// it reaches the list would therefore make a click claim a different tier.
void BackStageSportsItem::OnFetchClicked() {
  const BsSportsTier* t = GetDataAs<BsSportsTier>();
  if (!t) return;
  Operate(t->act_id, GetIndex());
}

// ---- Rank tier row ----

void BackStageSportsRankItem::CreateChild() {
  RowBg(*this, kW, kH);
  container_ = engine::MakeRef<engine::Layout>();
  container_->SetName("ph_cells_container");
  // The anchor is at the middle of the bottom edge, so the container stays centred on x = 360 as
  // SetAwardCells changes its width.
  container_->SetAnchorPoint({0.5, 0});
  container_->SetContentSize({0, kCell});
  container_->SetPosition({360, 8});
  AddChild(container_.get(), 50);
  Label(this, "txt_min_des", 18, 110, 20, {0, 0.5});
  auto bg = Image(this, "img_rank_des_bg", ResPath::GetCommon("bg_list_panel"), 50, 18, 99);
  bg->SetScale9Enabled(true);
  bg->SetContentSize({90, 26});
  bg->SetVisible(false);
  Label(this, "txt_rank_des", 16, 50, 18, {0.5, 0.5}, 100);
  Label(this, "txt_item_name", 20, 110, kH - 14, {0, 0.5});
  Label(this, "txt_item_name_2", 20, 110, kH / 2, {0, 0.5});
}

// Matches the number of cells to the awards, reusing those that exist. Surplus cells are taken off
// the container before the row drops its reference, since the container holds them as children
// too.
void BackStageSportsRankItem::SetAwardCells(const std::vector<ItemDataWrapper>& awards) {
  if (!container_) return;
  const std::size_t n = awards.size();
  while (cells_.size() > n) {
    cells_.back()->RemoveFromParent();
    cells_.pop_back();
  }
  // Zero awards are handled apart because n - 1 on an unsigned zero would wrap to a huge width.
  // Three awards give 3 * kCell + 4, that is, a gap of 2 between neighbours; the row is truly
  // centred only while kPitch equals kCell + 2.
  const double w = n == 0 ? 0 : kCell * static_cast<double>(n) + 2 * static_cast<double>(n - 1);
  container_->SetContentSize({w, kCell});
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= cells_.size()) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("rank_award_" + std::to_string(i + 1));
      container_->AddChild(cell.get(), 10);
      cells_.push_back(cell);
    }
    cells_[i]->SetPosition(static_cast<double>(i) * kPitch, 0);
    cells_[i]->SetData(awards[i]);
  }
}

void BackStageSportsRankItem::OnFlush() {
  const BsRankTier* t = GetDataAs<BsRankTier>();
  if (!t) return;
  // Stays empty when the tier has no minimum, and is written all the same so that a reused row
  // loses its earlier text. The two GREATE rankings read need_min_value with texts 1 and 2; the
  // other activities read need_min_charge with text 3.
  std::string min;
  if (t->act_id == ID::GREATE_RECHARGE_RANK || t->act_id == ID::GREATE_SPEND_RANK) {
    if (t->need_min_value)
      min = FormatText(LangAt("BackStageActivity", "RankMinTexts", t->act_id == ID::GREATE_RECHARGE_RANK ? 1 : 2),
                       *t->need_min_value);
  } else if (t->need_min_charge) {
    min = FormatText(LangAt("BackStageActivity", "RankMinTexts", 3), *t->need_min_charge);
  }
  SetText(*this, "txt_min_des", min);
  ShowNode(*this, "img_rank_des_bg", t->rank_des.has_value());
  SetText(*this, "txt_rank_des", t->rank_des.value_or(""));
  const std::string icon =
      ResPath::GetOperateActsRes("icon_" + std::to_string(BsSportsKind::GetSportsAndRankIconIDByActID(t->act_id)));
  if (!icon_) {
    icon_ = Image(this, "ph_open_cell", icon, 50, kH / 2, 10);
  } else {
    icon_->LoadTexture(icon);
  }
  SetAwardCells(t->awards);
  SetText(*this, "txt_item_name", t->desc);
  SetText(*this, "txt_item_name_2", t->desc);
  // Both labels hold the same description at different heights, and one of them shows: the upper
  // one when need_min_value is set, the one at mid-height otherwise.
  ShowNode(*this, "txt_item_name", t->need_min_value.has_value());
  ShowNode(*this, "txt_item_name_2", !t->need_min_value.has_value());
}

// ---- Race page ----

BackStageSportsActPage::~BackStageSportsActPage() { timer_.Cancel(); }

// The page serves whichever race is selected in the window, so the id is read at the time of use
// rather than stored. It is 0 while no view is attached.
int BackStageSportsActPage::SelectedAct() const { return view_ ? view_->GetSelecActId() : 0; }

// A second call while a view is attached changes nothing, so DeleteMe has to run before the page
// can move to another view. The view must be an ActivitySetWindow, the type that knows the
// selected activity; with another type no list, binding or timer is made.
void BackStageSportsActPage::InitPage(XuiBaseView* view) {
  if (view_) return;
  view_ = dynamic_cast<ActivitySetWindow*>(view);
  if (!view_) return;
  list_ = ListAt(*view_, view_->GetNode("layout_exp_sports"), "ph_item_list_1",
                 MakeRenderFactory<BackStageSportsItem>(), ListView::Direction::Vertical, 8);
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SPORTS_TYPE_DATA_CHANGE, [this] { OnExpSportsDataChange(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1));
  if (auto* r = view_->GetNode<engine::RichText>("rich_get_exp")) r->SetAnchorPoint({0.5, 0.5});
}

// Only sends the request. The list is filled when SPORTS_TYPE_DATA_CHANGE arrives and
// OnExpSportsDataChange runs.
void BackStageSportsActPage::UpdateData(const nlohmann::json& /*param_t*/) { AskData(SelectedAct()); }

void BackStageSportsActPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  // Back to the starting value, so that after reopening, the first data for an activity other than
  // 1 puts the list at its top again.
  last_act_id_ = 1;
  view_ = nullptr;
}

// The event names no activity, so the state is looked up for the one now selected. If nothing is
// stored for it, the page stays as it is.
void BackStageSportsActPage::OnExpSportsDataChange() {
  const BackStageActivityData* d = Data();
  const int act = SelectedAct();
  const BsSportsState* s = d ? d->Kind<BsSportsKind>().GetStandardSportsDataByActId(act) : nullptr;
  if (!s || !view_) return;
  SetRich(view_->GetNode<engine::RichText>("rich_get_exp"),
          FormatText(Lang("HasSome"), s->value, BsSportsKind::GetAttrNameByActID(act).value_or("")), 20);
  FlushRemainTime();
  if (list_) {
    list_->SetDataList(s->awards_info);
    // Jumps to the top only when the activity has changed. With last_act_id_ at 1, data for
    // activity 5 jumps once; further data for 5, such as after a claim, keeps the player's scroll
    // position.
    if (act != last_act_id_) {
      last_act_id_ = act;
      list_->JumpToTop();
    }
  }
}

void BackStageSportsActPage::FlushRemainTime() {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  if (auto* t = view_->GetNode<engine::Text>("lbl_exp_remain_time"))
    t->SetString(d ? d->GetActRemainTimeStrByActId(SelectedAct()).first : std::string());
}

// ---- New charge and spend rankings ----

BackStageActNewChargeRankPage::BackStageActNewChargeRankPage(bool charge) : charge_(charge) {}
BackStageActNewChargeRankPage::~BackStageActNewChargeRankPage() { timer_.Cancel(); }

// One class serves both rankings. charge_ picks the activity id here and likewise the event, the
// stored data and the texts elsewhere, so these choices have to agree.
int BackStageActNewChargeRankPage::ActId() const { return charge_ ? ID::NEW_CHARGE_RANK : ID::NEW_SPEND_RANK; }

// Starts from DeleteMe so that a repeated call leaves no second number bar on the layout and no
// older binding or timer running.
void BackStageActNewChargeRankPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* page = view_->GetNode("layout_new_rank");
  special_list_ = ListAt(*view_, page, "ph_new_rank_spec_list", MakeRenderFactory<BackStageGiveGiftAwarRender>(),
                         ListView::Direction::Horizontal, 6);
  if (special_list_) {
    special_list_->SetMargin(1);
    special_list_->JumpToTop();
  }
  rank_list_ = ListAt(*view_, page, "ph_new_rank_list", MakeRenderFactory<BackStageSportsRankItem>(),
                      ListView::Direction::Vertical, 4);
  if (rank_list_) rank_list_->JumpToTop();
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ActId()) : nullptr;
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_new_rank_num"); ph && page) {
    number_ = NumberBar::Create();
    number_->SetName("new_rank_num");
    number_->SetRootPath(ResPath::GetCommonPath("num_102_"));
    number_->SetGravity(NumberBarGravity::Center);
    number_->SetSpace(-3);
    // Placed at the centre of the placeholder: with x = 100 and w = 60 the bar sits at x = 130.
    // The number is set here alone, so a later config change shows after the next InitPage.
    number_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    number_->SetNumber(cfg ? bs_cfg::Int(&cfg->config, "needMinValue") : 0);
    page->AddChild(number_.get(), 20);
  }
  const EventId<>& ev = charge_ ? E::NEW_CHARGE_RANK_DATA : E::NEW_SPEND_RANK_DATA;
  binding_ = ScopedBinding(GlobalEventSystem::Bind(ev, [this] { ShowMyData(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1));
  XUI::AddClickEventListener(view_->GetNode("btn_new_rank_fetch"), [this](engine::Node*) { OnClaim(); });
  // Shows data already held without waiting for an answer. It comes after the timer is armed
  // because it can end in FlushRemainTime, which cancels that timer when no time is left; in the
  // reverse order the quest would start anyway.
  ShowMyData();
  if (engine::Node* tip = view_->GetNode("btn_new_rank_tip")) tip->SetVisible(false);
  if (auto* r = view_->GetNode<engine::RichText>("rich_new_rank_my")) r->SetAnchorPoint({0.5, 0.5});
}

// Fills the award lists from what is already stored, then asks for the player's own record, which
// reaches ShowMyData through the bound event.
void BackStageActNewChargeRankPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const std::optional<BsNewRankAwards>* a = d ? (charge_ ? &d->Kind<BsNewRankKind>().GetNewChargeRankAwards()
                                                         : &d->Kind<BsNewRankKind>().GetNewSpendRankAwards())
                                              : nullptr;
  // Two separate cases are tested: the pointer is null without a data object, and the optional is
  // empty while no awards are held. In both the lists are left alone and the request still goes
  // out.
  if (a && *a) {
    if (special_list_) special_list_->SetDataList((*a)->special_awards);
    if (rank_list_) rank_list_->SetDataList((*a)->rank_awards);
    SetRich(view_->GetNode<engine::RichText>("rich_new_rank_spec_des"), (*a)->spec_des, 20, COLOR3B::YELLOW);
  }
  AskData(ActId());
}

// Also called by InitPage on a page that was never opened, so each step has to work with nothing
// created. The number bar is a child of the layout, and dropping the reference alone would leave
// it on screen.
void BackStageActNewChargeRankPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  special_list_.reset();
  rank_list_.reset();
  if (number_) number_->RemoveFromParent();
  number_ = nullptr;
  view_ = nullptr;
}

void BackStageActNewChargeRankPage::ShowMyData() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  const std::optional<BsNewRankRecord>& r =
      charge_ ? d->Kind<BsNewRankKind>().GetNewChargeRankData() : d->Kind<BsNewRankKind>().GetNewSpendRankData();
  if (!r) return;
  // The amount is formatted first and the finished phrase is then placed in text 1 together with
  // the rank.
  const std::string money = FormatText(LangAt("BackStageActivity", "SportsRankTexts", charge_ ? 7 : 6), r->cur_money);
  SetRich(view_->GetNode<engine::RichText>("rich_new_rank_my"),
          FormatText(LangAt("BackStageActivity", "SportsRankTexts", 1), r->my_rank, money), 20);
  if (auto* b = view_->GetNode<engine::Button>("btn_new_rank_fetch")) {
    // State 1 is the one in which the button can be pressed. State 2 gets the second caption and
    // the rest share the first, so state 0 shows the same caption as state 1 but disabled.
    b->SetEnabled(r->my_fetch_state == 1);
    b->SetBright(r->my_fetch_state == 1);
    b->SetTitleText(LangAt("BackStageActivity", "FetchStateTexts", r->my_fetch_state == 2 ? 2 : 1));
  }
  FlushRemainTime();
}

void BackStageActNewChargeRankPage::FlushRemainTime() {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ActId()).first : std::string();
  // An empty text, which also results from a missing data object, stops the repeating quest.
  // InitPage is the one place that starts it again.
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  // The caption is the layout's own text beside the label.
  if (auto* t = view_->GetNode<engine::Text>("lbl_new_rank_remain_time")) t->SetString(left);
}

void BackStageActNewChargeRankPage::OnClaim() { Operate(ActId(), 1); }

// ---- Boss attack income ----

void BackStageBossAtkItem::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "txt_name", 22, 20, kH - 20, {0, 0.5});
  Label(this, "txt_time_cd", 18, kW - 20, kH - 20, {1, 0.5});
  // A horizontal list nested in the row and owned by it, so that a boss with many awards can
  // scroll them on its own.
  awards_ = std::make_unique<ListView>();
  awards_->Create(this, 20, 8, kW - 40, 76, MakeRenderFactory<BackStageGiveGiftAwarRender>(),
                  ListView::Direction::Horizontal, 99);
  awards_->SetItemsInterval(4);
  if (awards_->GetView()) awards_->GetView()->SetName("ph_awar_list");
}

void BackStageBossAtkItem::OnFlush() {
  const BsBossIncomeRow* r = GetDataAs<BsBossIncomeRow>();
  if (!r) return;
  SetText(*this, "txt_name", r->name);
  // Worked out at each flush only: it moves on when the page is refreshed.
  const BackStageActivityData* d = Data();
  SetText(*this, "txt_time_cd",
          d ? d->Kind<BsBossIncomeKind>().GetBossAtkIncomeRefreshTime(&r->mob_time_list) : std::string());
  if (awards_) awards_->SetDataList(r->awards);
}

BackStageActBossAtkIncomePage::~BackStageActBossAtkIncomePage() { timer_.Cancel(); }

// Binds no event, unlike the ranking pages: the rows change when UpdateData is called, not when
// new data comes in.
void BackStageActBossAtkIncomePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = ListAt(*view_, view_->GetNode("layout_boss_atk_income"), "ph_boss_atk_list",
                 MakeRenderFactory<BackStageBossAtkItem>(), ListView::Direction::Vertical, 15);
  if (list_) list_->JumpToTop();
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1));
  if (auto* r = view_->GetNode<engine::RichText>("rich_boss_atk_desc_2")) r->SetVerticalSpace(2);
}

void BackStageActBossAtkIncomePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  FlushRemainTime();
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::BOSS_ATK_INCOME) : nullptr;
  SetRich(view_->GetNode<engine::RichText>("rich_boss_atk_desc_1"), cfg ? cfg->act_desc : std::string(), 24,
          COLOR3B::YELLOW);
  const std::string desc = cfg ? bs_cfg::Str(&cfg->config, "desc") : std::string();
  const std::string scene = cfg ? bs_cfg::Str(&cfg->config, "sceneDesc") : std::string();
  SetRich(view_->GetNode<engine::RichText>("rich_boss_atk_desc_2"), desc + "\n" + scene, 18);
  // Missing or empty rows leave the list with what it already shows.
  if (d && list_)
    if (std::optional<std::vector<BsBossIncomeRow>> rows = d->Kind<BsBossIncomeKind>().GetBossAtkIncomeData();
        rows && !rows->empty())
      list_->SetDataList(*rows);
}

void BackStageActBossAtkIncomePage::DeleteMe() {
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

void BackStageActBossAtkIncomePage::FlushRemainTime() {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::BOSS_ATK_INCOME).first : std::string();
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  SetRich(view_->GetNode<engine::RichText>("rich_boss_atk_remain_time"), FormatText(Lang("RemianTime"), left), 20);
}

// ---- World-cup boss ----

BackStageActWorldCupBossRender::~BackStageActWorldCupBossRender() = default;

void BackStageActWorldCupBossRender::CreateChild() {
  RowBg(*this, kW, kH);
  // OnFlush uses this cell without a null check, so it has to be created here, before the first
  // flush.
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("world_cup_cell");
  cell_->SetPosition(16, 50);
  AddChild(cell_.get(), 10);
  Label(this, "lbl_goods_name", 20, 110, kH - 24, {0, 0.5});
  Label(this, "lbl_rest_cnt", 18, 110, kH - 56, {0, 0.5});
  Label(this, "lbl_price", 18, 110, kH - 86, {0, 0.5});
  Btn(this, "btn_world_cup_buy", kW / 2, 28, Lang("Buy"));
  XUI::AddClickEventListener(GetChildByName("btn_world_cup_buy"), [this](engine::Node*) { OnBuy(); });
}

void BackStageActWorldCupBossRender::OnFlush() {
  const BsWorldCupGoodsRow* r = GetDataAs<BsWorldCupGoodsRow>();
  if (!r) return;
  cell_->SetData(r->award);
  // Count and price come from the record alone and are written before the item lookup, so they
  // appear even when the item has no config.
  SetText(*this, "lbl_rest_cnt", FormatText(Language::Text("Common", "RestCount"), r->rest_cnt));
  SetText(*this, "lbl_price", std::to_string(r->consume_count));
  const ItemConfigPtr cfg = ItemData::Config(r->award.item_id);
  if (!cfg) return;
  if (auto* t = Child<engine::Text>(*this, "lbl_goods_name")) {
    t->SetString(cfg->name);
    const COLOR3B c = Str2C3b(Hex6(cfg->color));
    t->SetTextColor(engine::Color3B{c.r, c.g, c.b});
  }
}

// Asks for confirmation first and sends the purchase from the dialog's OK. The dialog is created
// at the first click and reused, so its text and OK handler are set anew each time. The item name
// is escaped because the text is markup.
void BackStageActWorldCupBossRender::OnBuy() {
  const BsWorldCupGoodsRow* r = GetDataAs<BsWorldCupGoodsRow>();
  if (!r) return;
  const ItemConfigPtr cfg = ItemData::Config(r->award.item_id);
  if (!cfg) return;
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(FormatText(Lang("CostAlertContent"), r->consume_count, ShopData::GetMoneyTypeName(3),
                                    Hex6(cfg->color), RichTextUtil::Escape(cfg->name), r->award.num));
  // The index is copied because the handler runs later, when a refresh may have given this row
  // another record or removed it.
  const int idx = r->idx;
  // The act may close while the dialog is open: the instance is looked up at OK.
  alert_->SetOkFunc([idx] { Operate(ID::WORLD_CUP_BOSS, idx, 1); });
  alert_->Open();
}

// Supplies what the shared WorldCupBossPage needs for this framework: the event, the cell factory
// and width, the config, the boss's place and the filling of the list. The functions look the data
// up on each call, so the page keeps no pointer into it; the config pointer is meant for use
// within the call.
const WorldCupBossTraits BackStageActWorldCupBossPage::kTraits{
    &E::WORLD_CUP_BOSS_DATA,
    [] { return MakeRenderFactory<BackStageActWorldCupBossRender>(); },
    BackStageActWorldCupBossRender::kW,
    []() -> const nlohmann::json* {
      const BackStageActivityData* d = Data();
      const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::WORLD_CUP_BOSS) : nullptr;
      return cfg ? &cfg->config : nullptr;
    },
    []() -> std::optional<WorldCupBossScene> {
      const BackStageActivityData* d = Data();
      const std::optional<BsWorldCupScene>* scene =
          d ? &d->Kind<BsWorldCupBossKind>().GetWorldCupBossRefrSceneInfo() : nullptr;
      // No data object, no scene info and a scene without a name all count as no boss present, and
      // the page then shows its "WorldCupBossNoRefr" text. Missing coordinates become 0.
      if (!scene || !*scene || !(*scene)->name) return std::nullopt;
      return WorldCupBossScene{*(*scene)->name, (*scene)->pos_x.value_or(0), (*scene)->pos_y.value_or(0)};
    },
    [](ListView& list) {
      const BackStageActivityData* d = Data();
      std::vector<BsWorldCupGoodsRow> rows;
      // Without goods data `rows` stays empty and is still set, which clears the list.
      if (d && d->Kind<BsWorldCupBossKind>().GetWorldCupBossData())
        for (const auto& [idx, row] : *d->Kind<BsWorldCupBossKind>().GetWorldCupBossData()) rows.push_back(row);
      list.SetDataList(rows);
    },
};

WorldCupBossPage::~WorldCupBossPage() { timer_.Cancel(); }

void WorldCupBossPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_world_cup_refr")) r->SetAnchorPoint({0.5, 0.5});
  if (auto* r = view_->GetNode<engine::RichText>("rich_world_cup_desc")) r->SetVerticalSpace(7);
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_world_cup_goods");
  // The spacing is the width left after two cells and a margin of 1 at either end. A placeholder
  // 500 wide with cells of 200 gives 500 - 2 - 400 = 98, and 1 + 200 + 98 + 200 + 1 fills the 500.
  // It is held at 0 when the cells are too wide to fit.
  list_ = ListAt(*view_, view_->GetNode("layout_world_cup_boss"), "ph_world_cup_goods", traits_.cells(),
                 ListView::Direction::Horizontal, ph ? std::max(0.0, ph->w - 2 - 2 * traits_.cell_w) : 0);
  if (list_) list_->SetMargin(1);  // with the spacing above, the two goods stand at the list's two ends
  binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.event, [this] { ShowData(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1));
  // Has to follow the timer's creation, since ShowData ends in FlushRemainTime and may cancel it.
  ShowData();
}

// Sets the parts that come from config, namely the boss's head, name and description, then asks
// for the live data. The answer arrives through the bound event and ShowData. The boss shown is
// the first monster of the first BossList entry.
void WorldCupBossPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const nlohmann::json* config = traits_.config();
  TablePtr monster;
  if (config)
    if (const std::optional<nlohmann::json> bosses = bs_cfg::List(config, "BossList"); bosses && !bosses->empty())
      if (const std::optional<nlohmann::json> mons = bs_cfg::List(&(*bosses)[0], "boss"); mons && !mons->empty()) {
        const std::int64_t id = bs_cfg::Int(&(*mons)[0], "monsterId");
        // The range is checked before narrowing to int, because a larger id would be cut down and
        // could match a different monster.
        if (id > 0 && id <= INT32_MAX) monster = BossData::GetMosterCfg(static_cast<int>(id));
      }
  std::int64_t icon = 1;
  if (monster) {
    icon = bs_cfg::Int(monster.get(), "icon");
    // An icon of 0 means that none is set, and the model id is used instead: icon 0 with modelid
    // 35 loads "boss_icon_35". Without a monster the number stays 1.
    if (icon == 0) icon = bs_cfg::Int(monster.get(), "modelid");
  }
  if (auto* img = view_->GetNode<engine::ImageView>("img_world_cup_boss_head"))
    img->LoadTexture(ResPath::GetBossHead("boss_icon_" + std::to_string(icon)));
  if (auto* t = view_->GetNode<engine::Text>("lbl_world_cup_boss_name"))
    t->SetString(monster ? bs_cfg::Str(monster.get(), "name") : std::string());
  SetRich(view_->GetNode<engine::RichText>("rich_world_cup_desc"), src_.ActDesc(), 18, COLOR3B::YELLOW);
  src_.AskData();
}

void WorldCupBossPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

// Runs at InitPage and again at each bound event, so it has to cope with data that has not
// arrived: no scene gives the fallback text, and the traits decide what the list then holds.
void WorldCupBossPage::ShowData() {
  if (!view_) return;
  const std::optional<WorldCupBossScene> scene = traits_.scene();
  const std::string text = scene ? FormatText(src_.Lang("WorldCupBossRefr"), scene->name, scene->x, scene->y)
                                 : src_.Lang("WorldCupBossNoRefr");
  SetRich(view_->GetNode<engine::RichText>("rich_world_cup_refr"), text, 20);
  if (list_) traits_.fill(*list_);
  FlushRemainTime();
}

void WorldCupBossPage::FlushRemainTime() {
  if (!view_) return;
  const std::string left = src_.RemainTimeText();
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  if (auto* t = view_->GetNode<engine::Text>("lbl_world_cup_remain_time"))
    t->SetString(LabelText("Common", "RemainTime") + left);
}

// ---- Win record ----

std::optional<std::string> BackStageRecordRender::LineText(const BsWinRecord& r) {
  // Without a config there is neither a name nor a colour for the item, so no line is built and
  // OnFlush leaves the row's text untouched.
  const ItemConfigPtr cfg = ItemData::Config(r.item_id);
  if (!cfg) return std::nullopt;
  const std::string item_colour = Hex6(cfg->color);
  const GameVoManager* vo = GameVoManager::Instance;
  // The player's own wins are recognised by name, as the comparison uses no role id; they are grey
  // and the others yellow. Before GameVoManager exists every record counts as someone else's.
  const bool own = vo && r.player_name == vo->GetMainRoleVo().name;
  const std::string name_colour = own ? "CCCCCC" : "FFFF00";
  // Names go into the markup as text: a name holding link markup stays a name.
  return FormatText(Lang("Txt"), name_colour, name_colour, RichTextUtil::Escape(r.player_name), name_colour,
                    Lang("Prefix"), item_colour, RichTextUtil::Escape(cfg->name), r.item_id, item_colour, r.num);
}

void BackStageRecordRender::CreateChild() {
  SetContentSize({kW, kH});
  Rich(this, "rich_record_content", 0, kH / 2, {0, 0.5});
}

void BackStageRecordRender::OnFlush() {
  const BsWinRecord* r = GetDataAs<BsWinRecord>();
  if (!r) return;
  const std::optional<std::string> text = LineText(*r);
  if (!text) return;
  SetRich(Child<engine::RichText>(*this, "rich_record_content"), *text, 20);
}
