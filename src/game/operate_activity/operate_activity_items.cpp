/*
 * Draws the rows and tiles of the operated activities' pages and passes the player's clicks on as
 * claims or payments. CreateChild builds the nodes and gives them names; OnFlush casts the row's
 * data to the type it expects, leaves the row untouched when there is none, and finds most nodes
 * again by those names, so a name must match in both places. Progress figures such as days or
 * money reached come from the kinds' state in OperateActivityData, while tier, state and awards
 * come from the row's data. Click handlers read the data anew and send an act id with an index
 * through Claim.
 */
#include "game/operate_activity/operate_activity_items.h"

#include "game/operate_activity/kinds/addup_consume_gift_kind.h"
#include "game/operate_activity/kinds/money_ladder_kind.h"
#include "game/operate_activity/kinds/new_repeat_charge_kind.h"
#include "game/operate_activity/operate_row_widgets.h"

#include <algorithm>

#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/login/agent_pay.h"
#include "game/operate_activity/kinds/legendry_reputation_kind.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
using namespace operact_ui;
constexpr double kEffectFrameTime = 0.1;

// An entry of zero or less reads the key as one plain text; a positive entry picks that member of
// a numbered list. A list entry that doesn't exist gives the key itself, so asking FetchStateTexts
// for an absent entry 9 shows "FetchStateTexts" instead of an empty label.
std::string LangEntry(std::string_view module, std::string_view key, int entry) {
  if (entry <= 0) return Language::Text(module, key);
  return Language::Get(module, key, entry).value_or(std::string(key));
}

// The goal goes first and the amount reached second. Both are integers, so swapping them compiles
// and changes the result.
std::int64_t Missing(std::int64_t need, std::int64_t have) { return Shortfall(need, have); }

// Builds a sideways scrolling award list with a gap of 4 between its cells. The caller receives
// ownership and has to keep the pointer for as long as the row refills the list.
std::unique_ptr<ListView> AwardList(engine::Node* parent, double x, double y, double w, double h) {
  auto list = std::make_unique<ListView>();
  list->Create(parent, x, y, w, h, MakeRenderFactory<GridCell>(), ListView::Direction::Horizontal, 99);
  list->SetItemsInterval(4);
  if (list->GetView()) list->GetView()->SetName("award_list");
  return list;
}

}  // namespace

// States 0 and 1 have pictures of their own; any other value, 2 included, falls to stamp_47. The
// result serves both as picture name and, with a prefix, as node name.
std::string LadderStampName(int state) { return state == 0 ? "stamp_46" : state == 1 ? "stamp_48" : "stamp_47"; }

// ---- Day-number spend ----

void OperateDayNumSpendRender::CreateChild() {
  RowBg(*this, kW, kH);
  cells_ = Cells(this, kCells, 24, 16, 76);
  days_ = NumberBar::Create();
  days_->SetName("num_day_cond");
  days_->SetRootPath(ResPath::GetCommonPath("num_100_"));
  days_->SetGravity(NumberBarGravity::Center);
  days_->SetPosition({kW - 320, kH - 24});
  days_->SetNumber(0);
  AddChild(days_.get(), 3);
  // The pointer is kept because OnFlush renames this node with the state; a lookup by the name
  // given here would fail once the picture has changed.
  stamp_ = Image(this, "img_stamp_46", ResPath::GetCommon("stamp_46"), kW - 200, kH / 2, 2);
  Label(this, "txt_need", 18, kW - 70, 18);
  Btn(this, "btn_claim", kW - 70, kH / 2 - 4, Language::Text("OperateActivity", "Claim"));
  // The callback captures the bare row pointer, which holds because the button is a child of that
  // row.
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { OnClaim(); });
}

void OperateDayNumSpendRender::OnFlush() {
  const LadderTier* t = GetDataAs<LadderTier>();
  if (!t) return;
  // An absent state draws as not reached.
  const int state = t->State();
  // The name follows the tier, not the position, so it changes when the row object is given
  // another tier.
  SetName("day_num_row_" + std::to_string(t->idx));
  // The button stays visible in each state and is merely disabled when there is nothing to claim;
  // the stamp beside it tells the states apart.
  EnableNode(*this, "btn_claim", state == 1);
  // The stamp's node is named by its picture, so a claimed tier is found by its stamp.
  if (stamp_) {
    stamp_->LoadTexture(ResPath::GetCommon(LadderStampName(state)));
    stamp_->SetName("img_" + LadderStampName(state));
    stamp_->SetGrey(state != 1);
  }
  // Stays empty for a reached or claimed tier, so the text of an earlier state is cleared below.
  // For a tier of 5 days with 3 done, the text gets the shortfall between 5 and 3; with no model
  // or no count yet, done is 0 and the full 5 counts as missing.
  std::string need;
  if (state == 0) {
    const OperateActivityData* d = Data();
    const std::int64_t done = d ? d->Kind<OpMoneyLadderKind>().GetSpendDayNum().value_or(0) : 0;
    need = FormatText(LangEntry("OperateActivity", "DayNumTexts", 2), Missing(t->day_cond, done));
  }
  SetText(*this, "txt_need", need);
  ShowItems(cells_, t->awards);
  if (days_) days_->SetNumber(t->day_cond);
}

void OperateDayNumSpendRender::OnClaim() {
  const LadderTier* t = GetDataAs<LadderTier>();
  if (!t) return;
  // Sends the tier's own idx, unlike OperateLadderRender, which sends the row's position.
  Claim(ID::DAY_NUM_SPEND, t->idx);
}

// ---- The rows of the other amount and day ladders ----

void OperateLadderRender::CreateChild() {
  RowBg(*this, kW, kH);
  cells_ = Cells(this, kCells, 24, 8, 76);
  auto title = engine::MakeRef<engine::RichText>();
  title->SetName("rich_title");
  title->SetAnchorPoint({0, 0.5});
  title->SetPosition({24, kH - 16});
  AddChild(title.get(), 2);
  // Built only for kinds that ask for it; OnFlush tests the same flag before it writes the label.
  if (kind_.condition_line) Label(this, "txt_cond", 18, 300, kH - 16, {0, 0.5});
  auto panel = engine::MakeRef<engine::Layout>();
  panel->SetName("layout_not_reach");
  panel->SetPosition({kW - 130, 20});
  AddChild(panel.get(), 2);
  // A child of the panel and not of the row, so OnFlush has to look it up through the panel.
  // Hiding the panel hides this text with it.
  Label(panel.get(), "txt_need", 18, 60, 20);
  Image(this, "img_stamp", ResPath::GetCommon("stamp_47"), kW - 70, kH / 2, 2);
  Btn(this, "btn_claim", kW - 70, kH / 2, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { OnClaim(); });
}

// One flush serves all the ladders built on this class. The kind chooses the texts, the unit of
// the threshold and the button style, and the subclass supplies the progress through Reached.
void OperateLadderRender::OnFlush() {
  const LadderTier* t = GetDataAs<LadderTier>();
  if (!t) return;
  const int state = t->State();
  // Days or money, by the kind. Reached has to answer in the same unit, because the two are
  // compared for the missing amount; the title shows this value too.
  const std::int64_t threshold = kind_.days ? t->day_cond : t->money;
  const std::string need =
      FormatText(LangEntry(kind_.need_module, kind_.need_key, kind_.need_entry), Missing(threshold, Reached()));
  const std::string title = FormatText(LangEntry(kind_.title_module, kind_.title_key, kind_.title_entry), threshold);
  if (auto* rich = Child<engine::RichText>(*this, "rich_title")) RichTextUtil::ParseRichText(rich, title, 20);
  if (kind_.condition_line) {
    // Without a model the kind's constant stands in, so the condition line still has a number to
    // show.
    const OperateActivityData* d = Data();
    SetText(*this, "txt_cond",
            FormatText(LangEntry("OperateActivity", "DayNumTexts", 8), threshold,
                       d ? d->Kind<OpMoneyLadderKind>().GetDayNumRechargeCntCond()
                         : OpMoneyLadderKind::kDayNumRechargeCntCond));
  }
  engine::Node* panel = GetChildByName("layout_not_reach");
  // The daily style keeps the button in view but disabled while the tier isn't reached, and swaps
  // it for the stamp at state 2. The other style shows the button at state 1 alone and the stamp
  // for whatever is neither 0 nor 1. At state 0 the first therefore shows a dimmed button with the
  // missing amount, the second the missing amount alone.
  if (kind_.daily_style) {
    EnableNode(*this, "btn_claim", state == 1);
    ShowNode(*this, "btn_claim", state != 2);
    ShowNode(*this, "img_stamp", state == 2);
    if (panel) panel->SetVisible(state == 0);
    if (panel) SetText(*panel, "txt_need", state == 0 ? need : std::string());
  } else {
    if (panel) panel->SetVisible(state == 0);
    if (panel) SetText(*panel, "txt_need", need);
    // Visibility alone controls the button in this style, so it is left enabled.
    EnableNode(*this, "btn_claim", true);
    ShowNode(*this, "btn_claim", state == 1);
    ShowNode(*this, "img_stamp", state != 0 && state != 1);
  }
  ShowItems(cells_, t->awards);
}

void OperateLadderRender::OnClaim() {
  // Only the presence of a tier is tested, so a row without data sends nothing; none of the tier's
  // fields are used.
  if (!GetDataAs<LadderTier>()) return;
  // These rows claim by their position, which the pages keep in tier order.
  Claim(kind_.act_id, GetIndex());
}

namespace {
// The values are matched by position. Two flags stand side by side, and so do two groups of
// module, key and entry, so exchanging them would compile and show the wrong text or style. This
// is the one kind that counts days and has the condition line.
const LadderRowKind kDayNumCharge{
    ID::DAY_NUM_CHARGE, true, false, "OperateActivity", "DayNumTexts", 2, "OperateActivity", "DayNumTexts", 3, true};
// Entry 0 makes LangEntry read Limited/Need as a single text, while entry 1 picks the first member
// of NeedMoneyCond. The spend ladder below differs in its act id and in taking entry 2.
const LadderRowKind kAccumuCharge{ID::ACCUMULATE_RECHARGE, false,           false, "Limited", "Need", 0,
                                  "OperateActivity",       "NeedMoneyCond", 1};
const LadderRowKind kAccumuSpend{ID::ACCUMULATE_SPEND, false,           false, "Limited", "Need", 0,
                                 "OperateActivity",    "NeedMoneyCond", 2};
// The second flag selects the daily button style. Both entries are 0, so both texts are plain ones
// and not members of a list.
const LadderRowKind kDailyCharge{ID::DAILY_CHARGE, false, true, "Limited", "Need", 0, "Limited", "Reward", 0};
const LadderRowKind kDailySpend{ID::DAILY_SPEND, false, true, "Limited", "Need", 0, "Limited", "Consume", 0};
}  // namespace

OperateDayNumChargeRender::OperateDayNumChargeRender() : OperateLadderRender(kDayNumCharge) {}
// Answers in days, because this kind's threshold is a day count. A missing model or an absent
// count reads as no days reached.
std::int64_t OperateDayNumChargeRender::Reached() const {
  const OperateActivityData* d = Data();
  return d ? d->Kind<OpMoneyLadderKind>().GetRechargeDayNum().value_or(0) : 0;
}
OperateActAccumuChargeRender::OperateActAccumuChargeRender() : OperateLadderRender(kAccumuCharge) {}
// Answers in money, as the kind's threshold does, and gives 0 without a model, which makes the
// full amount count as missing.
std::int64_t OperateActAccumuChargeRender::Reached() const {
  return Data() ? Data()->Kind<OpMoneyLadderKind>().GetRechargeMoney() : 0;
}
OperateAccumuSpendRender::OperateAccumuSpendRender() : OperateLadderRender(kAccumuSpend) {}
std::int64_t OperateAccumuSpendRender::Reached() const {
  return Data() ? Data()->Kind<OpMoneyLadderKind>().GetConsumeMoney() : 0;
}
OperateActDailyAccuChargeRender::OperateActDailyAccuChargeRender() : OperateLadderRender(kDailyCharge) {}
std::int64_t OperateActDailyAccuChargeRender::Reached() const {
  return Data() ? Data()->Kind<OpMoneyLadderKind>().GetDailyRechargeMoney() : 0;
}
OperateDailySpendRender::OperateDailySpendRender() : OperateLadderRender(kDailySpend) {}
// Reads the daily consumption and not the accumulated one that OperateAccumuSpendRender uses; the
// two totals belong to different ladders.
std::int64_t OperateDailySpendRender::Reached() const {
  return Data() ? Data()->Kind<OpMoneyLadderKind>().GetDailyConsumeMoney() : 0;
}

// ---- Once charge ----

void OperateActTimeLimitOnceRender::CreateChild() {
  RowBg(*this, kW, kH);
  cells_ = Cells(this, kCells, 24, 8, 76);
  Label(this, "txt_name", 20, 24, kH - 16, {0, 0.5});
  // Starts without a caption, since the words depend on the state: OnFlush writes a price or a
  // fetch text.
  Btn(this, "btn_buy", kW - 70, kH / 2, {});
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnClick(); });
}

void OperateActTimeLimitOnceRender::OnFlush() {
  const LadderTier* t = GetDataAs<LadderTier>();
  if (!t) return;
  const int state = t->State();
  SetText(*this, "txt_name", t->desc);
  if (auto* b = Child<engine::Button>(*this, "btn_buy")) {
    // An unreached tier shows its price, so one with money 30 reads as the price prefix followed
    // by 30. Any other state picks the entry of FetchStateTexts with the same number.
    b->SetTitleText(state == 0 ? std::string(kPricePrefix) + std::to_string(t->money)
                               : LangEntry("OperateActivity", "FetchStateTexts", state));
    // Disabled only once claimed. At state 0 the button has to stay live, because that click
    // starts the payment.
    b->SetEnabled(state != 2);
    b->SetBright(state != 2);
  }
  ShowItems(cells_, t->awards);
}

// One button does two jobs by state: at 1 it claims the tier, at 0 it starts a payment for the
// tier's amount, and at any other value it does nothing.
void OperateActTimeLimitOnceRender::OnClick() {
  const LadderTier* t = GetDataAs<LadderTier>();
  if (!t) return;
  const int state = t->State();
  if (state == 1) {
    Claim(ID::TIME_LIMIT_ONCE_CHARGE, t->idx);
    return;
  }
  if (state != 0) return;
  // A missing manager or role leaves zeros and an empty name here, which the check below turns
  // into the failure message instead of a payment request.
  GameVoManager* vo = GameVoManager::Instance;
  const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
  const std::string name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
  const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
  // The amount is narrowed to int for AgentPay, so the upper bound has to be tested first:
  // 2147483647 passes, while 2147483648 is refused before the cast could change it.
  if (t->money <= 0 || t->money > INT32_MAX || role_id <= 0 || name.empty() || server_id <= 0) {
    SysMsgCtrl::Float(std::string(kPayFail));
    return;
  }
  // The tier turns claimable only when the server says so.
  AgentPay(role_id, name, static_cast<int>(t->money), server_id, std::string(kPayFail));
  // Written once the request has been handed over; it records an attempt and doesn't prove that
  // money was paid.
  Log("Recharge:", name, " ", role_id, " ", server_id, " ", t->money);
}

// ---- New repeat charge ----

void OperateActNewRepeatChargeRender::CreateChild() {
  RowBg(*this, kW, kH);
  cells_ = Cells(this, 2, 20, 80, 76);
  Btn(this, "btn_claim", kW / 2, 34, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { OnClaim(); });
  // A selection that came before the row was built left this flag behind. The frame is made now,
  // and its visibility is taken from the current selection, since the row may have been deselected
  // in between.
  if (cache_select) {
    cache_select = false;
    CreateSelectEffect();
    if (select_effect) select_effect->SetVisible(IsSelect());
  }
}

// The frame takes its size and place from row_bg, so it can't be made before the row is built. An
// early call leaves a note in cache_select, and CreateChild finishes the work.
void OperateActNewRepeatChargeRender::CreateSelectEffect() {
  engine::Node* bg = IsBuilt() ? GetChildByName("row_bg") : nullptr;
  if (!bg) {
    cache_select = true;
    return;
  }
  // A second call keeps the existing frame; without this each selection would stack another one on
  // the row.
  if (select_effect) return;
  auto frame = engine::ImageView::Create(ResPath::GetCommon("img9_109"));
  if (!frame) return;
  frame->SetName("select_frame");
  frame->SetScale9Enabled(true);
  frame->SetContentSize({bg->GetContentSize().width + 8, bg->GetContentSize().height + 8});
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(bg->GetPosition());
  AddChild(frame, 5);
  select_effect = frame;
}

void OperateActNewRepeatChargeRender::OnFlush() {
  const NewRepeatOption* o = GetDataAs<NewRepeatOption>();
  if (!o) return;
  // The row has two cells. Taking the smaller of 2 and the list's size keeps the end iterator
  // inside the list: one award gives one item, five give the first two.
  std::vector<ItemDataWrapper> two(o->awards_t.begin(),
                                   o->awards_t.begin() + std::min<std::size_t>(2, o->awards_t.size()));
  ShowItems(cells_, two);
  // The counts belong to the whole act and not to this option, so the options' buttons open and
  // close together. With 1 of 3 chances used they are enabled, with 3 of 3 they are not.
  const NewRepeatCounts c = Data() ? Data()->Kind<OpNewRepeatChargeKind>().GetNewRepeatChargeData() : NewRepeatCounts{};
  EnableNode(*this, "btn_claim", c.used_cnt < c.own_cnt);
}

void OperateActNewRepeatChargeRender::OnClaim() {
  const NewRepeatOption* o = GetDataAs<NewRepeatOption>();
  if (!o) return;
  Claim(ID::NEW_REPEAT_CHARGE, o->idx);
}

// ---- Addup charge award ----

void AddupChargeAwardItem::CreateChild() {
  RowBg(*this, kW, kH);
  awards_ = AwardList(this, 20, 10, 380, 80);
  Label(this, "txt_need", 20, 24, kH - 14, {0, 0.5});
  Image(this, "img_stamp", ResPath::GetCommon("stamp_47"), kW - 70, kH / 2, 2);
  Btn(this, "btn_claim", kW - 70, kH / 2, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { OnClaim(); });
}

void AddupChargeAwardItem::OnFlush() {
  const LadderRow* r = GetDataAs<LadderRow>();
  if (!r) return;
  SetText(*this, "txt_need", FormatText(Language::Text("OperateActivity", "AddupChargeNeed"), r->gold));
  // State 0 leaves the button visible but disabled, 1 enables it, and 2 hides it in favour of the
  // stamp.
  EnableNode(*this, "btn_claim", r->state == 1);
  ShowNode(*this, "btn_claim", r->state != 2);
  ShowNode(*this, "img_stamp", r->state == 2);
  if (awards_) awards_->SetDataList(r->awards);
}

void AddupChargeAwardItem::OnClaim() {
  const LadderRow* r = GetDataAs<LadderRow>();
  if (!r) return;
  Claim(ID::ADDUP_CHARGE_AWARD, r->idx, 1);
}

// ---- God-weapon standard ----

int GodWeaponStandardRender::MetConditions(const GodWeaponStandardRow& row) {
  // Counts against the equipment worn at this moment. An empty slot, an item without a config or a
  // missing EquipData counts as not met. The tier is a minimum: a worn tier 6 meets a condition of
  // 5, a worn tier 4 doesn't.
  int met = 0;
  for (const GodWeaponStandardRow::Cond& c : row.cond) {
    const ItemPtr worn = EquipData::Instance ? EquipData::Instance->GetEquipDataByEqIndex(c.position) : nullptr;
    const ItemConfigPtr cfg = worn ? ItemData::Config(worn->item_id) : nullptr;
    if (cfg && cfg->tier >= c.tier) ++met;
  }
  return met;
}

void GodWeaponStandardRender::CreateChild() {
  RowBg(*this, kW, kH);
  awards_ = AwardList(this, 20, 10, 380, 80);
  // The first title is just a starting picture; OnFlush loads the one that belongs to the row's
  // idx.
  Image(this, "img_title", ResPath::GetOperateActsRes("godweapon_title_1"), 110, kH - 14, 2);
  Label(this, "txt_progress", 20, 300, kH - 14);
  Image(this, "img_stamp", ResPath::GetCommon("stamp_47"), kW - 70, kH / 2, 2);
  Btn(this, "btn_claim", kW - 70, kH / 2, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { OnClaim(); });
}

void GodWeaponStandardRender::OnFlush() {
  const GodWeaponStandardRow* r = GetDataAs<GodWeaponStandardRow>();
  if (!r) return;
  SetName("godweapon_row_" + std::to_string(r->idx));
  if (auto* img = Child<engine::ImageView>(*this, "img_title"))
    img->LoadTexture(ResPath::GetOperateActsRes("godweapon_title_" + std::to_string(r->idx)));
  const int total = static_cast<int>(r->cond.size());
  const int met = MetConditions(*r);
  if (auto* t = Child<engine::Text>(*this, "txt_progress")) {
    t->SetString(std::to_string(met) + "/" + std::to_string(total));
    // The colour follows the equipment counted here, while the button below follows the row's
    // state, so a green 4/4 doesn't by itself mean that the button is enabled. A row without
    // conditions reads 0/0 in green.
    const COLOR3B c = met >= total ? COLOR3B::GREEN : COLOR3B::RED;
    t->SetTextColor(engine::Color3B{c.r, c.g, c.b});
  }
  EnableNode(*this, "btn_claim", r->state == 1);
  ShowNode(*this, "btn_claim", r->state != 2);
  ShowNode(*this, "img_stamp", r->state == 2);
  if (awards_) awards_->SetDataList(r->awards);
}

void GodWeaponStandardRender::OnClaim() {
  const GodWeaponStandardRow* r = GetDataAs<GodWeaponStandardRow>();
  if (!r) return;
  Claim(ID::GOD_WEAPON_STANDARD, r->idx);
}

// ---- Addup consume gift tile ----

void OperactAddupConsumeGiftCell::CreateChild() {
  SetContentSize({kW, kH});
  auto pane = engine::MakeRef<engine::Layout>();
  pane->SetName("layout_effect");
  pane->SetContentSize({kW, kW});
  // The pane is a square as wide as the tile, pushed to the top edge; the space left under it
  // takes the gift name and the gold text.
  pane->SetPosition({0, kH - kW});
  AddChild(pane.get(), 1);
  box_effect_ = engine::MakeRef<engine::AnimSprite>();
  box_effect_->SetName("box_effect");
  box_effect_->SetPosition({kW / 2, kW / 2});
  box_effect_->SetVisible(false);
  pane->AddChild(box_effect_.get(), 5);
  Image(this, "img_quality", ResPath::DefTexture(), kW / 2, kH - kW / 2, 2);
  Image(this, "img_icon", ResPath::DefTexture(), kW / 2, kH - kW / 2, 3);
  Image(this, "img_gift_name", ResPath::GetOperateActsRes("giftText_1"), kW / 2, 30, 4);
  Label(this, "txt_gold", 18, kW / 2, 10, {0.5, 0.5}, 4);
  // The highest order in the tile, so the stamp covers the icon, the name and the glow. The
  // selection frame further down has order 0 and lies behind them.
  auto stamp = Image(this, "img_stamp", ResPath::GetCommon("stamp_47"), kW / 2, kH / 2, 6);
  stamp->SetVisible(false);
  auto pic = Image(this, "img_select", ResPath::GetCommon("img9_109"), kW / 2, kH / 2, 0);
  pic->SetScale9Enabled(true);
  pic->SetContentSize({kW, kH});
  pic->SetVisible(false);
}

void OperactAddupConsumeGiftCell::OnFlush() {
  const ConsumeGiftEntry* e = GetDataAs<ConsumeGiftEntry>();
  if (!e) return;
  SetText(*this, "txt_gold",
          CommonDataManager::ConverMoney(e->need) + Language::Get("Role", "Money_Name_By_RewardType", 10).value_or(""));
  if (auto* img = Child<engine::ImageView>(*this, "img_gift_name"))
    img->LoadTexture(ResPath::GetOperateActsRes("giftText_" + std::to_string(e->index)));
  // Rewards are read only when they are an array; any other form counts as no rewards. The first
  // item alone decides the icon and the quality picture, and with no items both pictures are left
  // as they are.
  const std::vector<ItemDataWrapper> items =
      e->rewards.is_array() ? ItemData::AwardsToItems(ReadAwardRecords(e->rewards, "consume gift awards"))
                            : std::vector<ItemDataWrapper>{};
  if (!items.empty()) {
    const ItemConfigPtr cfg = ItemData::Config(items.front().item_id);
    if (auto* icon = Child<engine::ImageView>(*this, "img_icon"))
      icon->LoadTexture(cfg ? ResPath::GetItem(cfg->icon) : ResPath::DefTexture());
    // Quality backgrounds come from the same item picture set as the icons, at an offset: quality
    // 3 loads the picture numbered ItemBgQualityOffset + 3.
    if (auto* q = Child<engine::ImageView>(*this, "img_quality"))
      q->LoadTexture(cfg ? ResPath::GetItem(ResPath::ItemBgQualityOffset + cfg->bgquality) : ResPath::DefTexture());
  }
  FlushStamp();
}

// Asks the kind for the state by the entry's index, because the entry itself isn't consulted for
// it. Being separate from OnFlush, it can refresh the stamp without reloading the pictures. A
// missing entry or model hides the stamp.
void OperactAddupConsumeGiftCell::FlushStamp() {
  const ConsumeGiftEntry* e = GetDataAs<ConsumeGiftEntry>();
  const OperateActivityData* d = Data();
  ShowNode(*this, "img_stamp", e && d && d->Kind<OpAddupConsumeGiftKind>().GetConsumeState(e->index) == 2);
}

void OperactAddupConsumeGiftCell::OnSelectChange(bool selected) {
  ShowNode(*this, "img_select", selected);
  // The frame lookup above goes by name, but this member is null until CreateChild has run, so the
  // effect needs its own test.
  if (!box_effect_) return;
  if (selected) {
    const HandleRenderUnit::AnimPath anim = HandleRenderUnit::EffectUiAnimPath("TreasureBox_2");
    if (!anim.path.empty()) box_effect_->SetAnimation(anim.path, anim.name, engine::kMaxLoops, kEffectFrameTime);
    box_effect_->SetVisible(true);
  } else {
    // Stopped as well as hidden, since the animation was set to loop with kMaxLoops and hiding it
    // is a separate matter.
    box_effect_->Stop();
    box_effect_->SetVisible(false);
  }
}

// ---- Race tier ----

void OperateSportsItem::CreateChild() {
  RowBg(*this, kW, kH, 125);
  cells_ = Cells(this, kCells, 110, 10, 76);
  Label(this, "txt_name", 20, 110, kH - 14, {0, 0.5});
  Label(this, "txt_rest_cnt", 18, kW - 70, kH - 14, {0.5, 0.5}, 100);
  Image(this, "img_stamp", ResPath::GetCommon("stamp_3"), kW - 70, kH / 2, 2);
  Btn(this, "btn_fetch", kW - 70, kH / 2, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_fetch"), [this](engine::Node*) { OnFetchClicked(); });
}

void OperateSportsItem::OnFlush() {
  const SportsTier* t = GetDataAs<SportsTier>();
  if (!t) return;
  SetName("sports_row_" + std::to_string(t->idx));
  // The icon depends on the act id in the tier, which isn't known in CreateChild. So it is made on
  // the first flush, and later flushes only change its picture.
  const std::string icon = ResPath::GetOperateActsRes(
      "icon_" + std::to_string(OperateActivityData::GetSportsAndRankIconIDByActID(t->act_id)));
  if (!icon_) icon_ = Image(this, "img_icon", icon, 50, kH / 2, 100);
  else icon_->LoadTexture(icon);
  // Three awards at most; the smaller of 3 and the size keeps a shorter list from being read past
  // its end.
  std::vector<ItemDataWrapper> three(t->awards.begin(), t->awards.begin() + std::min<std::size_t>(3, t->awards.size()));
  ShowItems(cells_, three);
  SetText(*this, "txt_name", t->desc);
  if (t->top1_name && t->top1_role_id) return;
  // A max_cnt of -1 means no limit and shows the text for that; otherwise the remaining count is
  // shown, so a limit of 10 with 3 left reads 3.
  SetText(*this, "txt_rest_cnt",
          t->max_cnt == -1 ? Language::Text("OpenServiceAcitivity", "NoLimit") : std::to_string(t->rest_cnt));
  ShowNode(*this, "btn_fetch", t->state == 1);
  auto* stamp = Child<engine::ImageView>(*this, "img_stamp");
  if (!stamp) return;
  stamp->SetVisible(t->state != 1);
  // State 1 shows the button in the stamp's place, so no picture is loaded for it. State 0 takes
  // stamp_3, 2 takes stamp_10, and any other value takes stamp_11.
  if (t->state != 1)
    stamp->LoadTexture(ResPath::GetCommon(t->state == 0 ? "stamp_3" : t->state == 2 ? "stamp_10" : "stamp_11"));
}

void OperateSportsItem::OnFetchClicked() {
  const SportsTier* t = GetDataAs<SportsTier>();
  if (!t) return;
  // The act id comes from the tier and isn't fixed, because one row class serves more than one
  // race.
  Claim(t->act_id, t->idx);
}

// ---- Ranking rows ----

void RankAwardStrip::Create(engine::Node* parent, double cx, double y, double size) {
  // Has to run before SetAwardCells, which does nothing without a strip and lays out its cells by
  // this size. The anchor is the middle of the bottom edge, so the strip stays centred on cx
  // however wide it later becomes.
  size_ = size;
  strip_ = engine::MakeRef<engine::Layout>();
  strip_->SetName("layout_award_strip");
  strip_->SetAnchorPoint({0.5, 0});
  strip_->SetContentSize({0, size});
  strip_->SetPosition({cx, y});
  parent->AddChild(strip_.get(), 100);
}

void RankAwardStrip::SetAwardCells(const std::vector<ItemDataWrapper>& items) {
  // An empty list keeps the cells of the previous row.
  if (!strip_ || items.empty()) return;
  // The width is the cells plus a gap of 2 between neighbours: three cells of size 80 give 3 * 80
  // + 2 * 2 = 244. The empty list was turned away above, so n - 1 is never negative.
  const double n = static_cast<double>(items.size());
  strip_->SetContentSize({n * size_ + (n - 1) * 2, size_});
  // Surplus cells are taken off the strip before their references are dropped; otherwise the strip
  // would go on showing them.
  while (cells_.size() > items.size()) {
    cells_.back()->RemoveFromParent();
    cells_.pop_back();
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Cells from the earlier data are reused, and a new one is built only where the list has
    // grown. Names count from 1, so the first is award_1.
    if (i >= cells_.size()) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("award_" + std::to_string(i + 1));
      strip_->AddChild(cell.get(), 100);
      cells_.push_back(cell);
    }
    // Scale 1 corresponds to a size of 80, so a strip of size 76 draws its cells at 0.95. The step
    // to the next cell is the size plus the gap: at 80 the cells start at 0, 82 and 164.
    cells_[i]->SetScale(size_ / 80);
    cells_[i]->SetPosition(static_cast<double>(i) * (size_ + 2), 0);
    cells_[i]->SetData(items[i]);
  }
}

void OperateSportsRankItem::CreateCellsContainer() { strip_.Create(this, 340, 10, 80); }

void OperateSportsRankItem::CreateChild() {
  RowBg(*this, kW, kH);
  CreateCellsContainer();
  Label(this, "txt_min", 18, 110, 20, {0, 0.5});
  auto bg = Image(this, "img_rank_des_bg", ResPath::GetCommon("bg_list_panel"), 110, kH - 40, 99);
  bg->SetVisible(false);
  Label(this, "txt_rank_des", 18, 110, kH - 40, {0.5, 0.5}, 99);
  // Two labels hold the same name at different heights. OnFlush fills both and shows one: the
  // upper when the tier has a need_min_value, the middle one when it hasn't.
  Label(this, "txt_name_1", 20, 110, kH - 14, {0, 0.5});
  Label(this, "txt_name_2", 20, 110, kH / 2, {0, 0.5});
}

void OperateSportsRankItem::OnFlush() {
  const SportsRankTier* t = GetDataAs<SportsRankTier>();
  if (!t) return;
  std::string min;
  // The two GREATE_ ranks take their minimum from need_min_value, with text 1 for recharge and 2
  // for spend; the other acts use need_min_charge with text 3. When the value is absent the string
  // stays empty, which clears the label on a reused row.
  if (t->act_id == ID::GREATE_RECHARGE_RANK || t->act_id == ID::GREATE_SPEND_RANK) {
    if (t->need_min_value)
      min = FormatText(LangEntry("OperateActivity", "RankMinTexts", t->act_id == ID::GREATE_RECHARGE_RANK ? 1 : 2),
                       *t->need_min_value);
  } else if (t->need_min_charge) {
    min = FormatText(LangEntry("OperateActivity", "RankMinTexts", 3), *t->need_min_charge);
  }
  SetText(*this, "txt_min", min);
  ShowNode(*this, "img_rank_des_bg", !t->rank_des.empty());
  SetText(*this, "txt_rank_des", t->rank_des);
  const std::string icon = ResPath::GetOperateActsRes(
      "icon_" + std::to_string(OperateActivityData::GetSportsAndRankIconIDByActID(t->act_id)));
  if (!icon_) icon_ = Image(this, "img_icon", icon, 50, kH / 2, 10);
  else icon_->LoadTexture(icon);
  SetAwardCells(t->awards);
  SetText(*this, "txt_name_1", t->desc);
  SetText(*this, "txt_name_2", t->desc);
  ShowNode(*this, "txt_name_1", t->need_min_value.has_value());
  ShowNode(*this, "txt_name_2", !t->need_min_value.has_value());
}

// Smaller cells than in the race ranking, 76 against 80, and set a little lower; the layout inside
// the strip is shared.
void OperateMoneyRankItem::CreateCellsContainer() { strip_.Create(this, 340, 7, 76); }

void OperateMoneyRankItem::CreateChild() {
  RowBg(*this, kW, kH);
  CreateCellsContainer();
  Label(this, "txt_rank", 24, 50, kH / 2, {0.5, 0.5}, 99);
  Label(this, "txt_name", 20, 110, kH - 20, {0, 0.5});
  auto desc = engine::MakeRef<engine::RichText>();
  desc->SetName("rich_desc");
  desc->SetAnchorPoint({0.5, 0.5});
  desc->SetPosition({180, 24});
  AddChild(desc.get(), 2);
  // Only the first three places have a crown. The index is tested here for a row that already has
  // its place, and again in OnFlush for one that gets or changes it later.
  if (GetIndex() >= 1 && GetIndex() <= 3)
    Image(this, "img_crown", ResPath::GetRankingList("bg_crowns_" + std::to_string(GetIndex())), 50, kH / 2, 10);
}

void OperateMoneyRankItem::OnFlush() {
  const MoneyRankLine* l = GetDataAs<MoneyRankLine>();
  if (!l) return;
  const int pos = GetIndex();
  // Makes the crown when a row reaches the top three after it was built. A crown that already
  // exists keeps the picture it was made with.
  if (pos >= 1 && pos <= 3 && !GetChildByName("img_crown"))
    Image(this, "img_crown", ResPath::GetRankingList("bg_crowns_" + std::to_string(pos)), 50, kH / 2, 10);
  ShowNode(*this, "img_crown", pos >= 1 && pos <= 3);
  // The crown stands in for the number in places 1 to 3, so the label is emptied there; place 4
  // shows 4.
  SetText(*this, "txt_rank", pos >= 1 && pos <= 3 ? std::string() : std::to_string(pos));
  SetAwardCells(l->awards);
  SetText(*this, "txt_name", engine::utf8::Valid(l->name));
  // The recharge ranking's minimum is held in diamonds and shown converted to yuan; any other act
  // shows the stored value unconverted.
  const std::string desc = l->act_id == ID::RECHARGE_RANK
                               ? FormatText(Language::Text("OperateActivity", "MoneyRankMinDesc"),
                                            ItemData::DiamondToRmbYuan(l->need_min_value))
                               : FormatText(Language::Text("OperateActivity", "MoneyRankMinDesc2"), l->need_min_value);
  if (auto* rich = Child<engine::RichText>(*this, "rich_desc"))
    RichTextUtil::ParseRichText(rich, desc, 18, COLOR3B::WHITE);
}

// ---- Legendry reputation ----

void OperateActLegendryRepuRender::CreateChild() {
  RowBg(*this, kW, kH);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("item_1");
  cell_->SetAnchorPoint({0, 0});
  cell_->SetPosition(20, 5);
  cell_->SetVisible(false);
  AddChild(cell_.get(), 100);
  Label(this, "txt_title", 20, 120, kH - 20, {0, 0.5});
  Label(this, "txt_desc", 18, 120, 24, {0, 0.5});
  Btn(this, "btn_get", kW - 70, kH / 2, {});
  XUI::AddClickEventListener(GetChildByName("btn_get"), [this](engine::Node*) { GetReward(); });
}

// The row serves two kinds of data: a personal tier with a claim button, or a line of the ranking.
// The casts decide which one it is, and the parts both share are filled before the two paths
// separate.
void OperateActLegendryRepuRender::OnFlush() {
  const auto* personal = GetDataAs<LegendryReputationState::Personal>();
  const auto* rank = GetDataAs<LegendryReputationState::Rank>();
  if (!personal && !rank) return;
  // A personal row is named by its tier's idx, a ranking row by its position in the list.
  SetName(personal ? "legendry_personal_row_" + std::to_string(personal->idx)
                   : "legendry_rank_row_" + std::to_string(GetIndex()));
  auto* get = Child<engine::Button>(*this, "btn_get");
  if (get) get->SetVisible(personal != nullptr);
  // One of the two pointers is set, as the return above guarantees, so rank may be read when
  // personal is null. Only the first award is shown, and an empty list hides the cell.
  const std::vector<ItemDataWrapper>& awards = personal ? personal->awards : rank->awards;
  if (cell_) {
    cell_->SetVisible(!awards.empty());
    if (!awards.empty()) cell_->SetData(awards.front());
  }
  if (personal) {
    if (get) {
      get->SetEnabled(personal->state == 1);
      get->SetBright(personal->state == 1);
      // Entry 2 is for a claimed tier; an unreached and a claimable one share entry 1 and differ
      // only in the button being dimmed.
      get->SetTitleText(LangEntry("OperateActivity", "FetchStateTexts", personal->state == 2 ? 2 : 1));
    }
    SetText(*this, "txt_title", LangEntry("OperateActivity", "NeedCondTitle", 1));
    const OperateActivityData* d = Data();
    SetText(*this, "txt_desc",
            FormatText(LangEntry("OperateActivity", "LegendryReputation", 4),
                       d ? d->Kind<OpLegendryReputationKind>().GetLegendryReputationState().my_money : 0,
                       personal->gold_cond));
    // Needed because the lines below read rank, which isn't set for a personal row.
    return;
  }
  SetText(*this, "txt_title", FormatText(Language::Text("OperateActivity", "RankTitle"), GetIndex()));
  // A place nobody holds yet has an empty name and shows the NeedSomeOne text instead.
  SetText(*this, "txt_desc",
          rank->player_name.empty() ? Language::Text("OperateActivity", "NeedSomeOne")
                                    : engine::utf8::Valid(rank->player_name));
}

void OperateActLegendryRepuRender::GetReward() {
  const auto* personal = GetDataAs<LegendryReputationState::Personal>();
  // A ranking row has no personal data, so a click that still reached it would send nothing.
  if (!personal) return;
  Claim(ID::LEGENDRY_REPUTATION, personal->idx);
}
