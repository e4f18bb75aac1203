/*
 * Builds the rows and tiles of the login, give-gift and recharge lists, and turns the state of
 * each row into texts, stamps and button states. CreateChild makes the child nodes under fixed
 * names, and OnFlush finds them again by those names, so a name changed in one place must be
 * changed in the other. OnFlush leaves early when the cell holds no row of its type, and it falls
 * back to fixed values while the activity model is absent. Claim handlers send the row's own index
 * and leave the row as it is. The static helpers BarPercent, NeedOf, StripX and LinesOf hold the
 * arithmetic and touch no nodes.
 */
#include "game/operate_activity/login_recharge_items.h"

#include <algorithm>

#include "engine/log.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/activity_fetch_states.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/operate_activity/kinds/give_gift_kind.h"
#include "runtime/time_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/operate_activity/kinds/addup_login_kind.h"
#include "game/operate_activity/kinds/conti_addup_charge_kind.h"
#include "game/operate_activity/kinds/login_send_gift_kind.h"
#include "game/operate_activity/kinds/new_conti_addup_charge_kind.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "runtime/saturating.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace F = DAILY_CHARGE_FETCH_ST;
using namespace operact_ui;

engine::Color3B Rgb(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// A missing text falls back to its key, so a gap in the language table shows up as a readable word
// such as "FetchStateTexts" and not as a blank button.
std::string Entry(std::string_view module, std::string_view key, int n) {
  return Language::Get(module, key, n).value_or(std::string(key));
}

// The stamp of a day's state and its node name (a row is found by its stamp).
void Stamp(engine::Node& row, int state) {
  auto* img = Child<engine::ImageView>(row, "img_stamp");
  if (!img) return;
  img->LoadTexture(ResPath::GetCommon(LadderStampName(state)));
  // CAN is the one state drawn in colour; every other state gets a grey stamp.
  img->SetGrey(state != F::CAN);
}

// The caller owns the returned list while its view hangs under the parent. The object itself is
// never null, but its view may be, which is why the name is set behind a check.
std::unique_ptr<ListView> ItemStrip(engine::Node* parent, double x, double y, double w, double h, double gap,
                                    RenderFactory cells) {
  auto list = std::make_unique<ListView>();
  list->Create(parent, x, y, w, h, std::move(cells), ListView::Direction::Horizontal, 99);
  list->SetItemsInterval(gap);
  if (list->GetView()) list->GetView()->SetName("award_list");
  return list;
}

// An empty text hides the node, so callers pass "" to switch a line off and need no separate
// visibility call.
void Line(engine::Node& row, std::string_view name, const std::string& text) {
  SetText(row, name, text);
  ShowNode(row, name, !text.empty());
}

}  // namespace

// ---- Login-day tier ----

void OperateActAddupLoginRender::CreateChild() {
  RowBg(*this, kW, kH, 150);
  cells_ = Cells(this, kCells, 24, 16, 85);
  Label(this, "txt_need", 20, kW - 110, kH - 24);
  Btn(this, "btn_claim", kW - 90, kH / 2 - 8, Entry("OperateActivity", "FetchStateTexts", 1));
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { OnClaim(); });
}

// The login day count is 1 while there is no model. The need text turns green once the count
// reaches the tier: with 2 login days a tier of 3 is red and a tier of 2 is green.
void OperateActAddupLoginRender::OnFlush() {
  const AddupLoginTier* t = GetDataAs<AddupLoginTier>();
  if (!t) return;
  SetName("addup_login_row_" + std::to_string(t->idx));
  const OperateActivityData* d = Data();
  const int days = d ? d->Kind<OpAddupLoginKind>().GetAddupLoginDayNum() : 1;
  SetText(*this, "txt_need", FormatText(Entry("OperateActivity", "AddupLoginTexts", 1), days, t->cond));
  if (auto* need = Child<engine::Text>(*this, "txt_need"))
    need->SetTextColor(Rgb(t->cond <= days ? COLOR3B::GREEN : COLOR3B::RED));
  EnableNode(*this, "btn_claim", t->state == 1);
  // The condition groups as (state 0 or state 1) ? 1 : 2, so a tier that cannot be claimed yet
  // keeps the same title as a claimable one and differs by the disabled button.
  if (auto* b = Child<engine::Button>(*this, "btn_claim"))
    b->SetTitleText(Entry("OperateActivity", "FetchStateTexts", t->state == 0 || t->state == 1 ? 1 : 2));
  ShowItems(cells_, t->awards);
}

// Sends the tier's idx, not its place in the list, because the page sorts its tiers by state
// before showing them.
void OperateActAddupLoginRender::OnClaim() {
  if (const AddupLoginTier* t = GetDataAs<AddupLoginTier>()) Claim(ID::ADDUP_LOGIN, t->idx);
}

// ---- Login strip tile ----

void SpringFestivalLoginAwardRender::CreateChild() {
  SetContentSize({kW, kH});
  auto sel = Image(this, "img_select", ResPath::GetCommon("img9_109"), kW / 2, kH / 2, 0);
  sel->SetScale9Enabled(true);
  sel->SetContentSize({kW, kH});
  sel->SetVisible(false);
  Image(this, "img_award_bg", ResPath::GetCommon("cell_100"), kW / 2, kH - 45, 1);
  Image(this, "img_day", "", kW / 2, 14, 2);
  auto name = Image(this, "img_reward_name", "", kW / 2, 34, 2);
  name->SetScale(0.7);
  name->SetVisible(false);
  for (const char* s : {"img_stamp", "img_stamp_2"})
    Image(this, s, ResPath::GetCommon("stamp_47"), kW / 2, kH - 45, 5)->SetVisible(false);
}

void SpringFestivalLoginAwardRender::OnSelectChange(bool selected) { ShowNode(*this, "img_select", selected); }

// Serves two row types. The state is filled for an AddupLoginDay and stays empty for a
// ContinuousLoginDay, so a continuous-login tile shows no stamp. Data of another type leaves the
// tile untouched.
void SpringFestivalLoginAwardRender::OnFlush() {
  int day = 0, icon = 0;
  std::optional<int> state;
  if (const auto* c = GetDataAs<ContinuousLoginDay>()) {
    day = c->day;
    icon = c->icon;
  } else if (const auto* a = GetDataAs<AddupLoginDay>()) {
    day = a->day;
    icon = a->icon;
    state = a->state;
  } else {
    return;
  }
  // Image adds a node, so the flag keeps later flushes from stacking another icon on the tile. The
  // day picture below is reloaded in place instead.
  if (!icon_made_) {
    icon_made_ = true;
    Image(this, "img_icon", ItemIconPath(icon), kW / 2, kH - 45, 3);
  }
  if (auto* img = Child<engine::ImageView>(*this, "img_day"))
    img->LoadTexture(ResPath::GetWelfare("day_" + std::to_string(day)));
  ShowNode(*this, "img_stamp", state && *state == SEVEN_DAYS_LOGIN_FETCH_STATE::FETCHED);
}

// ---- Red-envelope row ----

void ProsperyRedEnveInfoItem::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "txt_name", 20, 20, kH - 20, {0, 0.5});
  list_ = ItemStrip(this, 20, 8, kW - 40, 80, 4, MakeRenderFactory<BaseCell>());
}

void ProsperyRedEnveInfoItem::OnFlush() {
  const ProsperyRedEnveRow* r = GetDataAs<ProsperyRedEnveRow>();
  if (!r) return;
  SetText(*this, "txt_name", r->desc);
  if (list_) list_->SetDataList(r->awards);
}

// ---- Login send gift tile ----

void NationalDayLoginAwardRender::CreateChild() {
  SetContentSize({kW, kH});
  SetTouchEnabled(true);
  Image(this, "img_award_bg", ResPath::GetCommon("cell_100"), kW / 2, kH - 45, 1);
  Image(this, "img_day", "", kW / 2, 14, 2);
  auto name = Image(this, "img_reward_name", "", kW / 2, 34, 2);
  name->SetScale(0.7);
  name->SetVisible(false);
  Image(this, "img_stamp", ResPath::GetCommon("stamp_47"), kW / 2, kH - 45, 5)->SetVisible(false);
  Image(this, "img_red_flag", ResPath::GetMainui("remind_flag"), kW - 12, kH - 12, 6)->SetVisible(false);
}

// Gives the base class its selection frame through select_effect. The z order of 200 puts it above
// the tile's own children, which go up to 6. If the image can't be made, select_effect is left as
// it was.
void NationalDayLoginAwardRender::CreateSelectEffect() {
  auto frame = engine::ImageView::Create(ResPath::GetCommon("img9_109"));
  if (!frame) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  frame->SetScale9Enabled(true);
  frame->SetContentSize({kW, kH});
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition({kW / 2, kH / 2});
  frame->SetName("select_effect");
  AddChild(frame, 200);
  select_effect = frame;
}

void NationalDayLoginAwardRender::OnFlush() {
  const LoginSendGiftDay* d = GetDataAs<LoginSendGiftDay>();
  if (!d) return;
  const OperateActivityData* m = Data();
  ShowNode(*this, "img_red_flag", m && m->Kind<OpLoginSendGiftKind>().GetLoginSendGiftOneDayIsRemind(d->day));
  if (!icon_made_) {
    icon_made_ = true;
    // The shown item may have no config; icon 0 is then used to build the path. Like the node
    // itself, this lookup happens once per tile.
    ItemConfigPtr cfg = ItemData::Config(d->show_id);
    Image(this, "img_icon", ItemIconPath(cfg ? cfg->icon : 0), kW / 2, kH - 45, 3);
  }
  if (auto* img = Child<engine::ImageView>(*this, "img_day"))
    img->LoadTexture(ResPath::GetWelfare("day_" + std::to_string(d->day)));
  ShowNode(*this, "img_stamp", d->state == SEVEN_DAYS_LOGIN_FETCH_STATE::FETCHED);
}

// ---- Online-time stage ----

double NatiDayOnlineAwardRender::BarPercent(double online_time, int online) {
  if (online <= 0) return 100;
  return std::clamp(online_time * 100.0 / online, 0.0, 100.0);
}

void NatiDayOnlineAwardRender::CreateChild() {
  RowBg(*this, kW, kH);
  list_ = ItemStrip(this, 16, 20, 300, 80, 0, MakeRenderFactory<BaseCell>());
  list_->SetMargin(2);
  auto bar = engine::LoadingBar::Create(ResPath::GetCommon("prog_104"), 0);
  bar->SetName("prog_online");
  bar->SetContentSize({160, 16});
  bar->SetAnchorPoint({0.5, 0.5});
  bar->SetPosition({kW - 200, kH / 2});
  AddChild(bar, 3);
  Label(this, "txt_state", 18, kW - 200, kH / 2 + 24);
  Btn(this, "btn_claim", kW - 70, kH / 2, Entry("OperateActivity", "FetchStateTexts", 1));
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { OnClaim(); });
}

// Today's stages and those of other days follow different rules. Today the bar runs with the
// online time and the button needs state CAN. On other days the bar is full and the button depends
// on the day's record and on whether the stage was fetched.
void NatiDayOnlineAwardRender::OnFlush() {
  const LoginSendGiftStage* s = GetDataAs<LoginSendGiftStage>();
  if (!s) return;
  SetName("online_stage_" + std::to_string(s->idx));
  const OperateActivityData* m = Data();
  const int cur = m ? m->Kind<OpLoginSendGiftKind>().GetLoginSendGiftCurDay() : 1;
  if (auto* b = Child<engine::Button>(*this, "btn_claim"))
    b->SetTitleText(Entry("OperateActivity", "FetchStateTexts", s->state == F::FETCHED ? 2 : 1));
  if (list_) list_->SetDataList(s->awards);
  auto* bar = Child<engine::LoadingBar>(*this, "prog_online");
  std::string state;
  bool enabled = false;
  if (s->day == cur) {
    if (bar) bar->SetPercent(BarPercent(m ? m->Kind<OpLoginSendGiftKind>().GetOnlineTime() : 0, s->online));
    if (s->state == F::FETCHED) {
      state = Entry("OperateActivity", "LoginSendGift", 2);
    } else if (s->rest_time > 0 && s->state == F::CNNOT) {
      state = TimeUtil::FormatSecond(s->rest_time, 3);
    }
    enabled = s->state == F::CAN;
  } else {
    if (bar) bar->SetPercent(100);
    const LoginSendGiftDay* day = m ? m->Kind<OpLoginSendGiftKind>().GetLoginSendGiftDataByDay(s->day) : nullptr;
    // An unfetched stage stays pressable here even in state CNNOT, because OnClaim offers a paid
    // claim for an earlier day. An online_time of -2 on the day's record disables the button
    // whatever the stage's state; a missing record does not.
    enabled = !(day && day->online_time == -2) && s->state != F::FETCHED;
    if (s->day < cur && s->state == F::FETCHED) state = Entry("OperateActivity", "LoginSendGift", 2);
    if (s->day > cur) state = Entry("OperateActivity", "LoginSendGift", 3);
  }
  SetText(*this, "txt_state", state);
  EnableNode(*this, "btn_claim", enabled);
}

// Sends type 1 directly, or type 2 after the player accepts the cost. With current day 5, a CNNOT
// stage of day 3 opens the alert, while a stage of day 5 goes straight to type 1. If the alert
// window is missing, nothing is sent.
void NatiDayOnlineAwardRender::OnClaim() {
  const LoginSendGiftStage* s = GetDataAs<LoginSendGiftStage>();
  OperateActivityData* m = Data();
  if (!s || !m) return;
  // The day and index are copied because the alert's OK callback runs later, when this cell may
  // already hold another row or be gone. The lambda therefore captures neither the row pointer nor
  // this.
  const int day = s->day;
  const int idx = s->idx;
  auto send = [day, idx](int type) {
    if (OperateActivityCtrl::Instance)
      OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::LOGIN_SEND_GIFT),
                                                      ID::LOGIN_SEND_GIFT, idx, type, day);
  };
  if (m->Kind<OpLoginSendGiftKind>().GetLoginSendGiftCurDay() > day && s->state == F::CNNOT) {
    Alert* alert = m->GetAlertWnd();
    if (!alert) return;
    alert->SetShowCheckBox(false);
    alert->SetLableString(FormatText(Entry("OperateActivity", "LoginSendGift", 1), s->cost_money));
    alert->SetOkFunc([send] { send(2); });
    alert->Open();
    return;
  }
  send(1);
}

// ---- Give-gift day box ----

OperateGiveGiftFetchStateRender::OperateGiveGiftFetchStateRender(int act_id)
    : act_id_(act_id ? act_id : ID::CHARGE_GIVE_GIFT) {}

void OperateGiveGiftFetchStateRender::CreateChild() {
  SetContentSize({kW, kH});
  Image(this, "img_box", ResPath::GetOperateActsRes("day_box"), kW / 2, kH / 2 + 8, 1);
  Image(this, "img_stamp", ResPath::GetCommon("stamp_47"), kW / 2, kH / 2, 3)->SetVisible(false);
  Label(this, "txt_day", 18, kW / 2, 10);
  SetText(*this, "txt_day", FormatText(Language::Text("Common", "DayText"), index));
}

void OperateGiveGiftFetchStateRender::OnFlush() {
  const GiveGiftDayState* s = GetDataAs<GiveGiftDayState>();
  if (!s) return;
  // Written again at each flush so that the label follows the current index and not the one at
  // creation.
  SetText(*this, "txt_day", FormatText(Language::Text("Common", "DayText"), index));
  OperateActivityData* m = Data();
  // The constructor turns activity id 0 into CHARGE_GIVE_GIFT, and every id other than
  // CONSUME_GIVE_GIFT reads the charge record. Without a model the first day counts as opened.
  // With opened day 2, box 3 and later ones are grey.
  const int opened = !m                                 ? 1
                     : act_id_ == ID::CONSUME_GIVE_GIFT ? m->Kind<OpGiveGiftKind>().GetConsumeGiveOpenInfo().opened_day
                                                        : m->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo().opened_day;
  if (auto* box = Child<engine::ImageView>(*this, "img_box")) box->SetGrey(opened < index);
  ShowNode(*this, "img_stamp", s->state == 2);
}

// ---- Continuous recharge day ----

std::optional<std::int64_t> ContiAddupChargeItem::NeedOf(const ContiChargeState* record, const ContiChargeDay& row) {
  const int d = record ? record->day : 0;
  const std::int64_t m = row.money.value_or(0);
  // Wide: the server's day may be the largest int.
  const std::int64_t current = m < row.need_num ? std::int64_t{d} + 1 : d;
  if (row.state == F::CAN || row.state == F::FETCHED) return std::nullopt;
  if (row.idx != current || !row.money || *row.money >= row.need_num) return std::nullopt;
  return SaturatingSub(row.need_num, *row.money);
}

// Centres one or two cells in the strip's width; the 2 must match the gap given to ItemStrip. One
// cell starts at (300 - 80) / 2 = 110 and two at (300 - 162) / 2 = 69. Zero cells, or three and
// more, start at the left edge.
double ContiAddupChargeItem::StripX(int n) {
  if (n >= 3 || n <= 0) return 0;
  return (kListW - (n * kCellW + (n - 1) * 2)) / 2;
}

void ContiAddupChargeItem::CreateChild() {
  RowBg(*this, kW, kH);
  list_ = ItemStrip(this, 20, 12, kListW, kCellW, 2, MakeRenderFactory<OperateGiveGiftAwarRender>());
  auto day = NumberBar::Create();
  day->SetName("num_day");
  day->SetRootPath(ResPath::GetCommonPath("num_100_"));
  day->SetGravity(NumberBarGravity::Center);
  day->SetSpace(-2);
  day->SetPosition({kW / 2, kH - 22});
  day->SetNumber(0);
  AddChild(day, 3);
  Image(this, "img_stamp", ResPath::GetCommon("stamp_46"), kW - 200, kH / 2, 2);
  Label(this, "txt_target", 18, kW - 90, kH - 22);
  Label(this, "txt_need", 18, kW - 90, 20)->SetVisible(false);
  Btn(this, "btn_claim", kW - 90, kH / 2, Entry("OperateActivity", "FetchStateTexts", 1));
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { GetReward(); });
}

void ContiAddupChargeItem::OnFlush() {
  const ContiChargeDay* r = GetDataAs<ContiChargeDay>();
  if (!r) return;
  SetName("conti_charge_row_" + std::to_string(r->idx));
  EnableNode(*this, "btn_claim", r->state == F::CAN);
  Stamp(*this, r->state);
  if (auto* day = Child<NumberBar>(*this, "num_day")) day->SetNumber(r->idx);
  SetText(*this, "txt_target", FormatText(Entry("OperateActivity", "RankMinTexts", 1), r->need_num));
  const OperateActivityData* m = Data();
  // The pointer leads into the model's own record and is used just for this call; nothing may keep
  // it past the flush.
  const std::optional<std::int64_t> need =
      NeedOf(m && m->Kind<OpContiAddupChargeKind>().GetContinousAddupChargeData()
                 ? &*m->Kind<OpContiAddupChargeKind>().GetContinousAddupChargeData()
                 : nullptr,
             *r);
  Line(*this, "txt_need", need ? FormatText(Entry("OperateActivity", "ContiAddupChargeTxts", 2), *need) : "");
  if (list_) {
    list_->SetDataList(r->awards);
    // The offset is added to the strip's original place, so 20 and 12 must stay equal to the
    // values in CreateChild. Two awards put the view at x = 89, and a later flush with three puts
    // it back at 20.
    if (list_->GetView()) list_->GetView()->SetPosition(20 + StripX(static_cast<int>(r->awards.size())), 12);
  }
}

void ContiAddupChargeItem::GetReward() {
  if (const ContiChargeDay* r = GetDataAs<ContiChargeDay>()) Claim(ID::CONTINUOUS_ADDUP_CHARGE, r->idx, 1);
}

// ---- Plan day ----

NewContiAddupChargeItem::Lines NewContiAddupChargeItem::LinesOf(int variant, const NewContiChargeDay& row,
                                                                const NewContiChargePlan& plan, std::int64_t money,
                                                                int open_server_day) {
  Lines out;
  const std::int64_t g = plan.gold;
  // This return also protects the divisions by g further down.
  if (g <= 0) {
    // A plan without a usable target has nothing to count toward.
    if (engine::logging::FirstTime("plan recharge target " + std::to_string(variant) + "." + std::to_string(row.plan)))
      Log("[NewContiAddupChargeItem] plan ", row.plan, " of variant ", variant, " has no daily target");
    return out;
  }
  if (variant == 1 && open_server_day >= 14) {
    if (row.state == F::CAN || row.state == F::FETCHED) return out;
    // A missing getIndex counts as 0 reached days.
    const std::int64_t r = row.getIndex.value_or(0);
    // floor((R*G - M) / G), never below 0.
    const std::int64_t num = SaturatingSub(SaturatingMul(r, g), money);
    // Integer division in C++ cuts toward zero, so the negative side is rounded down by hand: num
    // -150 with g 100 gives -(249 / 100) = -2. The next line then raises any negative result to 0.
    std::int64_t k = num >= 0 ? num / g : -((-num + g - 1) / g);
    k = std::max<std::int64_t>(k, 0);
    // With g 100, getIndex 3 and money 50, num is 250 and k is 2. Day 4 then needs 400 - (200 +
    // 50) = 150. The saturating calls keep large configured values from overflowing.
    out.need = SaturatingSub(SaturatingMul(row.idx, g), SaturatingAdd(SaturatingMul(k, g), money));
    return out;
  }
  // c is the day the plan stands at. A claimable row takes its own idx. Otherwise it is the plan's
  // day, or the next one while today's target is not met, capped at the number of days: day 2 of 7
  // gives 3, and day 7 of 7 stays 7.
  std::optional<int> c;
  if (row.state == F::CAN) c = row.idx;
  if (!c) {
    c = std::max(1, plan.day);
    if (money < g) c = std::min(plan.day + 1, static_cast<int>(plan.awar_info.size()));
  }
  // The current day shows what is missing and later days show the distance: with c at 3, day 5
  // waits 2. Earlier days, and the current day once its target is met, get neither line.
  if (money < g && *c == row.idx) {
    if (row.state == F::CNNOT) out.need = Shortfall(g, money);
  } else if (*c < row.idx) {
    out.wait = row.idx - *c;
  }
  return out;
}

void NewContiAddupChargeItem::CreateChild() {
  RowBg(*this, kW, kH);
  list_ = ItemStrip(this, kListX, 20, kListW, kCellW, 5,
                    variant_ == 1 ? MakeRenderFactory<OperateGiveGiftAwarRender>() : MakeRenderFactory<GridCell>());
  auto day = NumberBar::Create();
  day->SetName("num_day");
  day->SetRootPath(ResPath::GetCommonPath("num_100_"));
  day->SetGravity(NumberBarGravity::Center);
  day->SetSpace(-2);
  day->SetPosition({50, kH / 2});
  day->SetNumber(0);
  AddChild(day, 3);
  Image(this, "img_stamp", ResPath::GetCommon("stamp_46"), kW - 190, kH / 2, 2);
  // The need and wait labels share one position. That works because LinesOf fills at most one of
  // them, and Line hides the other.
  Label(this, "txt_need", 18, kW - 80, 18)->SetVisible(false);
  Label(this, "txt_wait", 18, kW - 80, 18)->SetVisible(false);
  Btn(this, "btn_claim", kW - 80, kH / 2 + 8, Entry("OperateActivity", "FetchStateTexts", 1));
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { GetReward(); });
}

void NewContiAddupChargeItem::OnFlush() {
  const NewContiChargeDay* r = GetDataAs<NewContiChargeDay>();
  if (!r) return;
  SetName("plan_day_row_" + std::to_string(r->idx));
  EnableNode(*this, "btn_claim", r->state == F::CAN);
  Stamp(*this, r->state);
  if (auto* day = Child<NumberBar>(*this, "num_day")) day->SetNumber(r->idx);
  if (list_) list_->SetDataList(r->awards);
  const OperateActivityData* m = Data();
  const NewContiChargePlan* plan =
      m ? m->Kind<OpNewContiAddupChargeKind>().GetNewContiPlan(variant_, r->plan) : nullptr;
  // Without a model or a matching plan both lines stay empty and are hidden. A non-null plan
  // implies a non-null m, so m is used unchecked inside the branch. A missing record counts as 0
  // money.
  Lines lines;
  if (plan) {
    const std::int64_t money = m->Kind<OpNewContiAddupChargeKind>().GetNewContiRecord(variant_)
                                   ? m->Kind<OpNewContiAddupChargeKind>().GetNewContiRecord(variant_)->money
                                   : 0;
    lines = LinesOf(variant_, *r, *plan, money, m->OpenServerDay());
  }
  Line(*this, "txt_need",
       lines.need ? FormatText(Entry("OperateActivity", "ContiAddupChargeTxts", 2), *lines.need) : "");
  Line(*this, "txt_wait", lines.wait ? FormatText(Entry("OperateActivity", "DayNumTexts", 2), *lines.wait) : "");
}

// The day index alone would be ambiguous, since a variant can hold several plans; the plan number
// goes along, and the activity id follows from the variant.
void NewContiAddupChargeItem::GetReward() {
  if (const NewContiChargeDay* r = GetDataAs<NewContiChargeDay>())
    Claim(OpNewContiAddupChargeKind::NewContiActId(variant_), r->idx, r->plan);
}
