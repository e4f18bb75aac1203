/*
 * Builds, fills and wires the list rows and cells of the back-stage activity pages, from recharge
 * ladders and paid packs to exchanges and invitations. A row type makes its named child nodes in
 * CreateChild, and OnFlush later finds them by those names, so the two must change together.
 * OnFlush reads a typed record through GetDataAs and leaves the row as it was when there is none.
 * Running totals come from the shared activity data at that moment, so a remaining amount is only
 * as fresh as the last flush. A click sends an activity request, starts a payment through
 * BsPurchase, or opens a window or dialog first.
 */
#include "game/back_stage_activity/back_stage_reward_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/conti_addup_charge_kind.h"
#include "game/back_stage_activity/kinds/day_num_kind.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "game/back_stage_activity/kinds/festival_charge_kind.h"
#include "game/back_stage_activity/kinds/group_purchase_kind.h"
#include "game/back_stage_activity/kinds/new_conti_addup_charge_kind.h"
#include "game/back_stage_activity/kinds/new_repeat_charge_kind.h"
#include "game/back_stage_activity/kinds/ten_time_explore_kind.h"
#include "game/back_stage_activity/kinds/addup_login_kind.h"
#include "game/back_stage_activity/kinds/festival_login_kind.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/login/agent_pay.h"
#include "game/operate_activity/activity_quick_buy_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

using namespace bs_row;

namespace {

engine::Color3B C(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Does nothing when the row has no rich-text child of that name, so layout variants can share the
// code that fills them.
void SetRichText(const engine::Node& row, std::string_view name, const std::string& text, double size,
                 COLOR3B colour = COLOR3B::WHITE) {
  if (auto* r = Child<engine::RichText>(row, name)) RichTextUtil::ParseRichText(r, text, size, colour);
}

// An absent price reads as zero: 30 gives "￥ 30" and no value gives "￥ 0". This is only the
// caption; BsPurchase refuses both an absent and a zero amount.
std::string Money(std::optional<int> m) { return "￥ " + (m ? std::to_string(*m) : std::string("0")); }

// The item's name in its quality colour; false without an item configuration.
bool ItemName(const engine::Node& row, std::string_view node, int item_id) {
  const ItemConfigPtr cfg = ItemData::Config(item_id);
  if (!cfg) return false;
  if (auto* t = Child<engine::Text>(row, node)) {
    t->SetString(cfg->name);
    t->SetTextColor(C(Str2C3b(BsItemColourHex(cfg->color))));
  }
  // True reports that the configuration exists, not that a label was written: a row without the
  // named label still gets true.
  return true;
}

void StrikeRed(const engine::Node& row, std::string_view node) {
  if (auto* t = Child<engine::Text>(row, node)) {
    t->SetTextColor(C(COLOR3B::RED));
    t->SetStrikeThrough(engine::Color4F{1, 0, 0, 1});
  }
}

}  // namespace

// Turns a numeric colour into the six-digit hex string that Str2C3b takes. The zero padding
// matters for colours with a small red part: 0x00ff00 would print as "ff00" without it, and the
// fixed length of 6 below counts on at least six digits. A 32-bit value prints at most eight
// digits, so the buffer is large enough.
std::string BsItemColourHex(std::uint32_t colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06x", colour);
  return std::string(buf, 6);
}

// Starts a payment for the current main role. Role id, role name and server come from the game's
// value objects, and one that cannot be read falls back to zero or an empty string, which the
// check below turns into a refusal. True means that the request was handed to AgentPay, not that
// the player has paid.
bool BsPurchase(std::optional<int> amount, std::string_view fail) {
  GameVoManager* vo = GameVoManager::Instance;
  const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
  // HasMainRoleVo is asked before GetMainRoleVo, so the role record is only touched once it
  // exists.
  const std::string name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
  const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
  // A single refusal covers every missing piece: no amount, an amount outside 1 to kMaxPayYuan, or
  // an unknown role, name or server. The amount is tested for presence first, because the later
  // tests dereference it. The player sees the fail text and no payment starts.
  if (!amount || *amount <= 0 || *amount > kMaxPayYuan || role_id <= 0 || name.empty() || server_id <= 0) {
    SysMsgCtrl::Float(std::string(fail));
    return false;
  }
  AgentPay(role_id, name, *amount, server_id, std::string(fail));
  Log("Recharge:", name, " ", role_id, " ", server_id, " ", *amount);
  return true;
}

// Appends n hidden cells in one line, named from item_cell_1 upwards, with the left edge moving by
// gap. With x0 = 20 and gap = 68 the five cells of a ladder row stand at 20, 88, 156, 224 and 292.
// It adds to cells_ without clearing it, so it belongs in CreateChild and should run once per row.
void BsAwardRow::MakeCells(int n, double x0, double y, double gap) {
  for (int i = 0; i < n; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("item_cell_" + std::to_string(i + 1));
    cell->SetScale(0.8);
    cell->SetPosition(x0 + gap * i, y);
    cell->SetVisible(false);
    AddChild(cell.get(), 99);
    cells_.push_back(cell);
  }
}

// Matches awards to the cells that MakeCells made. With three awards on five cells the last two
// are hidden; with seven awards the last two are not shown, because no cells are added here.
void BsAwardRow::ShowAwards(const std::vector<ItemDataWrapper>& awards) {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetVisible(i < awards.size());
    // Data is set only below awards.size(); a hidden cell keeps its old content until an award
    // reaches its place again.
    if (i < awards.size()) cells_[i]->SetData(awards[i]);
  }
}

// ---- Ladder tiers ----

namespace {

// The ladder kinds' counters and texts; a cell of another act counts the day's spending.
const std::vector<BsLadderCellRow>& LadderCellRows() {
  using D = BsLadderKind;
  // A row ties an act to the BsLadderKind getter that counts for it. The text key serves the daily
  // layout and the number serves the other one, as an index into NeedMoneyCond, so the two
  // recharge and spend acts at the top leave the key empty.
  static const std::vector<BsLadderCellRow> rows{{ID::ACCUMULATE_RECHARGE, &D::GetRechargeMoney, "", 1},
                                                 {ID::ACCUMULATE_SPEND, &D::GetConsumeMoney, "", 2},
                                                 {ID::DAILY_CHARGE, &D::GetDailyRechargeMoney, "Reward", 2},
                                                 {ID::DAILY_SPEND, &D::GetDailyConsumeMoney, "Consume", 2}};
  return rows;
}

}  // namespace

// Finds the counter and texts for an act by a linear search, and always returns a usable row, so
// the caller needs no null check.
const BsLadderCellRow& LadderCellRow(int act_id) {
  const std::vector<BsLadderCellRow>& rows = LadderCellRows();
  for (const BsLadderCellRow& r : rows)
    if (r.act_id == act_id) return r;
  // The fallback goes by position: an entry added below DAILY_SPEND would become the default for
  // unlisted acts. New acts belong above it.
  return rows.back();
}

// Builds one of two layouts, chosen by daily_. The daily one has its own node names and puts the
// need label on the row itself under the button; the other puts it in a panel that takes the
// button's place. OnFlush branches on the same flag, so daily_ must be settled before the row is
// built.
void BsLadderCellBase::CreateChild() {
  RowBg(*this, kW, kH);
  MakeCells(5, 20, 8, 68);
  Rich(this, daily_ ? "txt_name_1" : "txt_name", 20, kH - 16, {0, 0.5});
  const char* btn = daily_ ? "btn_get_consume" : "btn_get_reward";
  Btn(this, btn, kW - 70, kH / 2, LangAt("BackStageActivity", "FetchStateTexts", 1));
  XUI::AddClickEventListener(GetChildByName(btn), [this](engine::Node*) { OnClaim(); });
  Image(this, "Image_dabiao", ResPath::GetCommon("stamp_10"), kW - 70, kH / 2, 4)->SetVisible(false);
  auto panel = engine::MakeRef<engine::Layout>();
  panel->SetName("layout_nodabiao");
  panel->SetContentSize({140, 40});
  panel->SetPosition({kW - 140, kH / 2 - 20});
  AddChild(panel.get(), 3);
  // The position is relative to the parent: 70, 20 is the middle of the 140 by 40 panel, while the
  // daily label is placed in row coordinates.
  Label(daily_ ? static_cast<engine::Node*>(this) : panel.get(), daily_ ? "txt_need_name1" : "txt_need_name", 18,
        daily_ ? kW - 70 : 70, daily_ ? 16 : 20);
}

// Shows a tier by its state: 0 is not reached yet, 1 can be claimed and 2 is already claimed. The
// amount still needed is the threshold minus the act's running total.
void BsLadderCellBase::OnFlush() {
  const BsLadderTier* t = GetDataAs<BsLadderTier>();
  if (!t) return;
  const BackStageActivityData* d = Data();
  const BsLadderCellRow& row = LadderCellRow(act_id_);
  // The row holds a pointer to a member function, which is called here on the ladder kind. Without
  // activity data the total is 0 and the full threshold shows as needed. A threshold of 1000 with
  // 300 already counted leaves 700.
  const std::int64_t total = d ? (d->Kind<BsLadderKind>().*row.total)() : 0;
  // A tier without a threshold has nothing to count towards.
  const std::string need =
      t->money ? FormatText(Language::Text("Limited", "Need"), SaturatingSub(*t->money, total)) : std::string();
  // An absent state becomes -1, which matches none of the three known states, so the claim button
  // is not enabled for it.
  const int state = t->state.value_or(-1);
  if (daily_) {
    ShowNode(*this, "btn_get_consume", state != 2);
    EnableNode(*this, "btn_get_consume", state == 1);
    ShowNode(*this, "Image_dabiao", state == 2);
    // The need text is written only in state 0. In the other states the threshold may already be
    // passed, and the difference would be zero or negative.
    SetText(*this, "txt_need_name1", state == 0 ? need : std::string());
    ShowAwards(t->awards);
    SetText(*this, "txt_name_1", {});
    SetRichText(*this, "txt_name_1",
                t->money ? FormatText(Language::Text("Limited", row.need_text), *t->money) : std::string(), 20);
    return;
  }
  ShowNode(*this, "btn_get_reward", state == 1);
  ShowNode(*this, "Image_dabiao", state != 0 && state != 1);
  ShowNode(*this, "layout_nodabiao", state == 0);
  // The label is a child of the panel, not of the row, so it is looked up there.
  if (engine::Node* panel = GetChildByName("layout_nodabiao")) SetText(*panel, "txt_need_name", need);
  ShowAwards(t->awards);
  SetRichText(
      *this, "txt_name",
      t->money ? FormatText(LangAt("BackStageActivity", "NeedMoneyCond", row.cond_text), *t->money) : std::string(), 20,
      COLOR3B::DEEP_ORANGE);
}

// The request names the tier by the row's index in its list, not by an id from the record, so the
// list must keep the order of the tiers. A row without data sends nothing.
void BsLadderCellBase::OnClaim() {
  if (!GetDataAs<BsLadderTier>()) return;
  Operate(act_id_, GetIndex());
}

// ---- Payback stage ----

void BackStageActMultiStagePaybackRender::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "txt_name", 20, 20, kH - 22, {0, 0.5});
  Rich(this, "txt_name_2", 20, 24, {0, 0.5});
  Btn(this, "btn_get_reward", kW - 70, kH / 2, LangAt("BackStageActivity", "FetchStateTexts", 1));
  XUI::AddClickEventListener(GetChildByName("btn_get_reward"), [this](engine::Node*) { OnClaim(); });
  // The stamp lies on the same spot as the button and starts hidden; OnFlush shows one or the
  // other.
  Image(this, "Image_dabiao", ResPath::GetCommon("stamp_10"), kW - 70, kH / 2, 4)->SetVisible(false);
}

// Shows a payback stage with the sum it returns. State 2 swaps the button for the stamp; in the
// other states the button stays visible and is enabled only in state 1.
void BackStageActMultiStagePaybackRender::OnFlush() {
  const BsMultiPaybackStage* s = GetDataAs<BsMultiPaybackStage>();
  if (!s) return;
  ShowNode(*this, "Image_dabiao", s->state == 2);
  ShowNode(*this, "btn_get_reward", s->state != 2);
  EnableNode(*this, "btn_get_reward", s->state == 1);
  SetText(*this, "txt_name", s->desc);
  // The payback is rounded down: 1000 at a factor of 0.25 gives 250, and 999 gives 249.75, shown
  // as 249.
  const double payback = std::floor(static_cast<double>(s->money) * s->awardFactor);
  // Converting a double that is not finite or does not fit into 64 bits is undefined in C++. The
  // limit of 9e18 stays below the 64-bit maximum of about 9.22e18, and a value outside it shows as
  // 0.
  const std::int64_t back =
      std::isfinite(payback) && std::fabs(payback) < 9e18 ? static_cast<std::int64_t>(payback) : 0;
  // A stage without recharged money uses the text that takes just the stage number, so no zero
  // sums are shown.
  SetRichText(*this, "txt_name_2",
              s->money > 0 ? FormatText(LangAt("BackStageActivity", "MultiPayback", 2), s->idx, s->money, back)
                           : FormatText(LangAt("BackStageActivity", "MultiPayback", 1), s->idx),
              20);
}

// Unlike the ladder rows, the claim carries the stage's own idx, so the order of the list does not
// matter here.
void BackStageActMultiStagePaybackRender::OnClaim() {
  if (const BsMultiPaybackStage* s = GetDataAs<BsMultiPaybackStage>()) Operate(ID::MULTI_STAGE_PAYBACK, s->idx);
}

// ---- Paid packs ----

void BackStageActLimitGoodsRender::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "text_ingot", 20, kW / 2, kH - 20);
  Image(this, "img_box", ResPath::GetLimitedActivity("box_1"), kW / 2, kH - 70, 2);
  MakeCells(2, 40, 40, 100);
  // MakeCells leaves its cells hidden. This row wants both frames always visible, so OnFlush
  // empties an unused cell instead of hiding it.
  for (auto& c : cells_) c->SetVisible(true);
  Btn(this, "btn_buy", kW / 2, 24, "￥ 0");
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnBuy(); });
}

// Fills a pack: its text, a box picture chosen by idx, the price on the button and up to two
// awards.
void BackStageActLimitGoodsRender::OnFlush() {
  const BsPackRec* p = GetDataAs<BsPackRec>();
  if (!p) return;
  SetText(*this, "text_ingot", p->ingot);
  if (auto* box = Child<engine::ImageView>(*this, "img_box"))
    box->LoadTexture(ResPath::GetLimitedActivity("box_" + std::to_string(p->idx)));
  if (auto* b = Child<engine::Button>(*this, "btn_buy")) b->SetTitleText(Money(p->money));
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (i < p->awards.size()) {
      cells_[i]->SetData(p->awards[i]);
    } else {
      // Clears what an earlier record left, since this cell stays visible even without an award.
      cells_[i]->ClearData();
    }
  }
}

// A pack without a price is not filtered here; BsPurchase refuses it and tells the player.
void BackStageActLimitGoodsRender::OnBuy() {
  if (const BsPackRec* p = GetDataAs<BsPackRec>()) BsPurchase(p->money);
}

void BackStageActLimitGoodsRenderTwo::CreateChild() {
  RowBg(*this, kW, kH);
  MakeCells(5, 20, 8, 68);
  Label(this, "txt_name", 20, 20, kH - 16, {0, 0.5});
  Btn(this, "btn_buy", kW - 70, kH / 2, "￥ 0");
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnBuy(); });
}

// The price stands both on the button and in the title. An absent price reads as 0 in both places.
void BackStageActLimitGoodsRenderTwo::OnFlush() {
  const BsPackRec* p = GetDataAs<BsPackRec>();
  if (!p) return;
  ShowAwards(p->awards);
  if (auto* b = Child<engine::Button>(*this, "btn_buy")) b->SetTitleText(Money(p->money));
  SetText(*this, "txt_name", FormatText(Language::Text("Limited", "LimitGoods"), p->money.value_or(0)));
}

void BackStageActLimitGoodsRenderTwo::OnBuy() {
  if (const BsPackRec* p = GetDataAs<BsPackRec>()) BsPurchase(p->money);
}

void BackStageActTimeLimitOnceRender::CreateChild() {
  RowBg(*this, kW, kH);
  MakeCells(5, 20, 8, 68);
  Label(this, "txt_name", 20, 20, kH - 16, {0, 0.5});
  Btn(this, "btn_buy", kW - 70, kH / 2, "￥ 0");
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnBuy(); });
}

// The one button has three roles by state: in state 0 it shows the price and buys, in state 1 it
// shows the claim text and claims, and in state 2 it shows the text for that state and is
// disabled.
void BackStageActTimeLimitOnceRender::OnFlush() {
  const BsOncePackRec* p = GetDataAs<BsOncePackRec>();
  if (!p) return;
  ShowAwards(p->awards);
  EnableNode(*this, "btn_buy", p->state != 2);
  // Beyond state 0 the state itself is the index into FetchStateTexts, so the order of those texts
  // must follow the state numbers.
  if (auto* b = Child<engine::Button>(*this, "btn_buy"))
    b->SetTitleText(p->state == 0 ? Money(p->money) : LangAt("BackStageActivity", "FetchStateTexts", p->state));
  SetText(*this, "txt_name", p->desc);
}

// Follows the state that OnFlush showed: 0 starts a payment, 1 sends the claim with the pack's
// idx, and any other state does nothing.
void BackStageActTimeLimitOnceRender::OnBuy() {
  const BsOncePackRec* p = GetDataAs<BsOncePackRec>();
  if (!p) return;
  if (p->state == 0) BsPurchase(p->money);
  if (p->state == 1) Operate(ID::TIME_LIMIT_ONCE_CHARGE, p->idx);
}

void BackStageDiscountTreasureRender::CreateChild() {
  RowBg(*this, kW, kH);
  MakeCells(5, 20, 8, 68);
  Label(this, "txt_cond_title", 20, 20, kH - 16, {0, 0.5});
  Btn(this, "btn_get_consume", kW - 70, kH / 2, Lang("Buy"));
  XUI::AddClickEventListener(GetChildByName("btn_get_consume"), [this](engine::Node*) { OnBuy(); });
}

// The title joins the description, the price and the remaining count into one text, so a change of
// the count needs a new flush to show.
void BackStageDiscountTreasureRender::OnFlush() {
  const BsDiscountTreasureGood* g = GetDataAs<BsDiscountTreasureGood>();
  if (!g) return;
  ShowAwards(g->awards);
  SetText(*this, "txt_cond_title", FormatText(Lang("DiscountTreasureDesc"), g->desc, g->need_money, g->rest_cnt));
}

void BackStageDiscountTreasureRender::OnBuy() {
  if (const BsDiscountTreasureGood* g = GetDataAs<BsDiscountTreasureGood>()) Operate(ID::DISCOUNT_TREASURE, g->idx);
}

// ---- Framed goods rows ----

void BsFramedGoodsRow::MakeBg(double w, double h) {
  // The size is set on the row first, and the panel is then made 4 smaller each way and centred,
  // which leaves a margin of 2 on every side. Derived rows call this at the start of CreateChild,
  // because the selection frame copies its size and position from this panel.
  SetContentSize({w, h});
  auto bg = Image(this, "img9_bg", ResPath::GetCommon("bg_list_panel"), w / 2, h / 2, 0);
  bg->SetScale9Enabled(true);
  bg->SetContentSize({w - 4, h - 4});
  // Selected before the layout existed: the frame is made now.
  if (IsSelect() && !select_effect) {
    CreateSelectEffect();
    // CreateSelectEffect can give up without making a frame, so the pointer is tested again before
    // use.
    if (select_effect) select_effect->SetVisible(true);
  }
}

// Makes the frame around a selected row from the panel that MakeBg named img9_bg. If the panel or
// the frame picture is missing, select_effect stays null and the local frame is released on
// return.
void BsFramedGoodsRow::CreateSelectEffect() {
  // Before the layout exists the selection is remembered: MakeBg makes the frame.
  if (!IsBuilt()) return;
  engine::Node* bg = GetChildByName("img9_bg");
  auto frame = engine::MakeRef<engine::ImageView>();
  frame->LoadTexture(ResPath::GetCommon("img9_109"));
  if (!bg || frame->GetImage().IsPlaceholder()) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  frame->SetScale9Enabled(true);
  frame->SetName("img_select_frame");
  frame->SetContentSize(bg->GetContentSize());
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(bg->GetPosition());
  // The scale lets the frame stand out past the panel. Around its centre anchor, a panel 200 wide
  // gets a frame of 210, which is 5 more on each side.
  frame->SetScaleX(1.05);
  frame->SetScaleY(1.1);
  AddChild(frame.get(), 50);
  // Set last, so a non-null select_effect means a frame that is fully set up and attached. MakeBg
  // tests it to avoid making a second one.
  select_effect = frame;
}

void BackStageSpendScoreItemRender::CreateChild() {
  MakeBg(kW, kH);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("spend_score_cell");
  cell_->SetPosition(16, 40);
  AddChild(cell_.get(), 10);
  Label(this, "lbl_item_name", 20, 110, kH - 24, {0, 0.5});
  Label(this, "lbl_item_cost", 18, 110, kH - 56, {0, 0.5});
  Label(this, "lbl_rest_buy", 18, 110, kH - 86, {0, 0.5});
  Btn(this, "buyBtn", kW - 70, 26, Lang("Buy"));
  XUI::AddClickEventListener(GetChildByName("buyBtn"), [this](engine::Node*) { OnBuy(); });
}

// The first award stands for the goods on sale: it fills the cell and gives the name. An empty
// award list leaves the row untouched, which also keeps front() valid.
void BackStageSpendScoreItemRender::OnFlush() {
  const BsSpendScoreGoodsRec* g = GetDataAs<BsSpendScoreGoodsRec>();
  if (!g || g->awards_t.empty()) return;
  // Without the item's configuration the row keeps what it showed.
  if (!ItemData::Config(g->awards_t.front().item_id)) return;
  cell_->SetData(g->awards_t.front());
  // The returned flag can be ignored, because the configuration was checked just above.
  ItemName(*this, "lbl_item_name", g->awards_t.front().item_id);
  SetText(*this, "lbl_item_cost", std::to_string(g->cost));
  SetText(*this, "lbl_rest_buy",
          g->rest_cnt > 0 ? FormatText(Language::Text("Common", "RestCount"), g->rest_cnt) : std::string());
}

void BackStageSpendScoreItemRender::OnBuy() {
  if (const BsSpendScoreGoodsRec* g = GetDataAs<BsSpendScoreGoodsRec>()) Operate(ID::SPEND_SCORE, g->idx);
}

// ---- Give-gift day box ----

void BackStageGiveGiftFetchStateRender::CreateChild() {
  // The row's index doubles as the day number in this cell: it is written as the day text and
  // compared with the opened day in OnFlush.
  SetContentSize({kW, kH});
  Image(this, "img_box", ResPath::GetLimitedActivity("box_1"), kW / 2, kH / 2 + 10, 1);
  Image(this, "img_stamp", ResPath::GetCommon("stamp_10"), kW / 2, kH / 2 + 10, 3)->SetVisible(false);
  Label(this, "txt_day_num", 18, kW / 2, 12);
  SetText(*this, "txt_day_num", FormatText(Language::Text("Common", "DayText"), GetIndex()));
}

void BackStageGiveGiftFetchStateRender::OnFlush() {
  const BsFetchState* s = GetDataAs<BsFetchState>();
  if (!s) return;
  // Written again although CreateChild wrote it, so the text follows the index the cell has at the
  // time of the flush.
  SetText(*this, "txt_day_num", FormatText(Language::Text("Common", "DayText"), GetIndex()));
  const BackStageActivityData* d = Data();
  // charge_ chooses whether the recharge or the spending half of the act gives the opened day.
  // Without activity data, day 1 counts as opened.
  const int opened = d ? (charge_ ? d->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().opened_day
                                  : d->Kind<BsGiveGiftKind>().GetConsumeGiveOpenInfo().opened_day)
                       : 1;
  // Days still to come are grey: with opened_day at 3, boxes 1 to 3 keep their colours and box 4
  // turns grey.
  if (auto* box = Child<engine::ImageView>(*this, "img_box")) box->SetGrey(opened < GetIndex());
  ShowNode(*this, "img_stamp", s->state == 2);
}

// ---- Ten-time explore tier ----

void BackStageTenTimeExplGiveRender::CreateChild() {
  RowBg(*this, kW, kH);
  // The awards sit in a horizontal list instead of fixed cells, so a tier is not limited to the
  // number of cells built here.
  awards_ = std::make_unique<ListView>();
  awards_->Create(this, 20, 6, 340, 70, MakeRenderFactory<BaseCell>(), ListView::Direction::Horizontal, 10);
  awards_->SetItemsInterval(2);
  if (awards_->GetView()) awards_->GetView()->SetName("ph_list");
  Rich(this, "txt_name", 20, kH - 16, {0, 0.5});
  Label(this, "txt_need_name", 18, kW - 70, 16);
  Btn(this, "btn_get_reward", kW - 70, kH / 2, LangAt("BackStageActivity", "FetchStateTexts", 1));
  XUI::AddClickEventListener(GetChildByName("btn_get_reward"), [this](engine::Node*) { OnClaim(); });
  Image(this, "Image_dabiao", ResPath::GetCommon("stamp_10"), kW - 70, kH / 2, 4)->SetVisible(false);
}

// Shows an explore tier by its state, as the payback rows do, and works out the units still
// missing from the shared explore count.
void BackStageTenTimeExplGiveRender::OnFlush() {
  const BsExploreTier* t = GetDataAs<BsExploreTier>();
  if (!t) return;
  ShowNode(*this, "Image_dabiao", t->state == 2);
  ShowNode(*this, "btn_get_reward", t->state != 2);
  EnableNode(*this, "btn_get_reward", t->state == 1);
  const BackStageActivityData* d = Data();
  const double unit = d ? d->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveUnit() : 1;
  // The raw count is turned into the unit that need_cnt uses. A count of 25 with a unit of 10 is
  // 2.5, so a tier that needs 5 has 2.5 to go. A unit of 0 or missing data gives 0, which avoids
  // dividing by zero.
  const double have =
      d && unit != 0 ? static_cast<double>(d->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveCnt()) / unit : 0;
  const double need = t->need_cnt - have;
  // Once nothing is missing the text is empty, so a zero or negative remainder never appears.
  SetText(*this, "txt_need_name", need > 0 ? FormatText(Lang("NeedCntStr"), PlainNumber(need)) : std::string());
  if (awards_) awards_->SetDataList(t->awards);
  SetRichText(*this, "txt_name", t->desc, 20, COLOR3B::DEEP_ORANGE);
}

void BackStageTenTimeExplGiveRender::OnClaim() {
  if (const BsExploreTier* t = GetDataAs<BsExploreTier>()) Operate(ID::TEN_TIME_EXPLORE_GIVE, t->idx);
}

// ---- Three-state tier rows ----

void BsThreeStateRow::CreateChild() {
  // This base holds the layout, the state handling and the claim. Derived rows supply the varying
  // parts: NeedText for the remaining amount and Titles for the heading, while ClaimIndex and
  // OperType shape the request.
  RowBg(*this, kW, kH);
  MakeCells(5, 20, 8, 85);
  // The two title labels share one position. A derived Titles fills one of them and leaves the
  // other empty, or the texts would overlap.
  Label(this, "txt_name", 20, 20, kH - 16, {0, 0.5});
  Label(this, "txt_cond_title", 20, 20, kH - 16, {0, 0.5});
  Btn(this, "btn_get_reward", kW - 70, kH / 2, LangAt("BackStageActivity", "FetchStateTexts", 1));
  XUI::AddClickEventListener(GetChildByName("btn_get_reward"), [this](engine::Node*) { OnClaim(); });
  Image(this, "Image_dabiao", ResPath::GetCommon("stamp_10"), kW - 70, kH / 2, 4)->SetVisible(false);
  auto panel = engine::MakeRef<engine::Layout>();
  panel->SetName("layout_nodabiao");
  panel->SetContentSize({140, 40});
  panel->SetPosition({kW - 140, kH / 2 - 20});
  AddChild(panel.get(), 3);
  Label(panel.get(), "txt_need_name", 18, 70, 20);
}

// Exactly one of button, stamp and need panel is visible: the button in state 1, the panel in
// state 0 and the stamp otherwise.
void BsThreeStateRow::OnFlush() {
  const BsTierRec* t = GetDataAs<BsTierRec>();
  if (!t) return;
  ShowNode(*this, "btn_get_reward", t->state == 1);
  ShowNode(*this, "Image_dabiao", t->state != 0 && t->state != 1);
  ShowNode(*this, "layout_nodabiao", t->state == 0);
  // NeedText is asked only for a tier in state 0, when its panel shows; a text left from an
  // earlier state stays hidden with the panel.
  if (engine::Node* panel = GetChildByName("layout_nodabiao"); panel && t->state == 0)
    SetText(*panel, "txt_need_name", NeedText(*t));
  if (HidesAllFirst())
    for (auto& c : cells_) c->SetVisible(false);
  ShowAwards(t->awards);
  Titles(*t);
}

// Reads the record at the moment of the click, so the claim follows the data the row holds now. A
// row without data sends nothing.
void BsThreeStateRow::OnClaim() {
  const BsTierRec* t = GetDataAs<BsTierRec>();
  if (!t) return;
  Operate(act_id_, ClaimIndex(*t), OperType());
}

// A tier without a day target shows no need and no title: nothing subtracts from an absent value.
std::string BackStageDayNumChargeRender::NeedText(const BsTierRec& t) const {
  // Days still needed are the target minus the recharge days counted so far: a target of 7 with 3
  // counted gives 4. An unknown count is taken as 0. The target is widened to 64 bits before
  // subtracting, so extreme counts do not overflow.
  const BackStageActivityData* d = Data();
  if (!t.day_cond) return {};
  return FormatText(LangAt("BackStageActivity", "DayNumTexts", 2),
                    std::int64_t{*t.day_cond} - (d ? d->Kind<BsDayNumKind>().GetRechargeDayNum().value_or(0) : 0));
}
void BackStageDayNumChargeRender::Titles(const BsTierRec& t) {
  // The heading also names the recharge that makes a day count. Without activity data it falls
  // back to the constant in BsDayNumKind, so the sentence stays complete.
  const BackStageActivityData* d = Data();
  SetText(*this, "txt_cond_title",
          t.day_cond ? FormatText(LangAt("BackStageActivity", "DayNumTexts", 8), *t.day_cond,
                                  d ? d->Kind<BsDayNumKind>().GetDayNumRechargeCntCond()
                                    : BsDayNumKind::kDayNumRechargeCntCond)
                     : std::string());
}
std::string BackStageDayNumSpendRender::NeedText(const BsTierRec& t) const {
  // Works like the recharge-day row, but counts the days with spending.
  const BackStageActivityData* d = Data();
  if (!t.day_cond) return {};
  return FormatText(LangAt("BackStageActivity", "DayNumTexts", 2),
                    std::int64_t{*t.day_cond} - (d ? d->Kind<BsDayNumKind>().GetSpendDayNum().value_or(0) : 0));
}
void BackStageDayNumSpendRender::Titles(const BsTierRec& t) {
  SetText(*this, "txt_name",
          t.day_cond ? FormatText(LangAt("BackStageActivity", "DayNumTexts", 6), *t.day_cond) : std::string());
}
std::string BackStageGroupPurchaseAwardRender::NeedText(const BsTierRec& t) const {
  // Counts the purchases of the whole group, not of the player alone. A tier at 50 with 42 bought
  // shows 8 left.
  const BackStageActivityData* d = Data();
  const std::int64_t left = SaturatingSub(static_cast<std::int64_t>(t.buyCnt),
                                          d ? d->Kind<BsGroupPurchaseKind>().GetGroupPurchaseAllBuyTime() : 0);
  // At zero or below another sentence is used, so a tier that is still in state 0 although the
  // purchases are enough shows no zero or negative count.
  return left <= 0 ? LangAt("BackStageActivity", "GroupPurchaseTexts", 6)
                   : FormatText(LangAt("BackStageActivity", "GroupPurchaseTexts", 2), left);
}
void BackStageGroupPurchaseAwardRender::Titles(const BsTierRec& t) {
  SetText(*this, "txt_name", FormatText(LangAt("BackStageActivity", "GroupPurchaseTexts", 3), t.buyCnt));
}
std::string BackStageActAddupLoginRender::NeedText(const BsTierRec& t) const {
  // Without activity data one login day is assumed, so a tier at 3 days shows 2 to go.
  const BackStageActivityData* d = Data();
  // 64-bit: a server day count at the int range's end does not overflow.
  return FormatText(LangAt("BackStageActivity", "AddupLoginTexts", 1),
                    std::int64_t{t.cond} - (d ? d->Kind<BsAddupLoginKind>().GetAddupLoginDayNum() : 1));
}
void BackStageActAddupLoginRender::Titles(const BsTierRec& t) { SetText(*this, "txt_name", t.desc); }
std::string BackStageActFestivalAddupLoginRender::NeedText(const BsTierRec& t) const {
  // The same sum as for the other login tiers, with the day count taken from the festival's own
  // kind.
  const BackStageActivityData* d = Data();
  return FormatText(LangAt("BackStageActivity", "AddupLoginTexts", 1),
                    std::int64_t{t.cond} - (d ? d->Kind<BsFestivalLoginKind>().GetFestivalAddupLoginDayNum() : 1));
}
void BackStageActFestivalAddupLoginRender::Titles(const BsTierRec& t) { SetText(*this, "txt_name", t.desc); }

// ---- Continuous day rows ----

namespace {
// Shared by the award list and the claim button, whose order is this value plus one. Keeping both
// tied to one constant preserves their stacking when it changes.
constexpr int kAwardListZ = 10;
}  // namespace

// Lays out the row that the continuous-charge kinds below share. A derived OnFlush stores the
// three claim values, calls Show for the common nodes and then writes its own titles.
void BsContiDayRow::CreateChild() {
  RowBg(*this, kW, kH);
  awards_ = std::make_unique<ListView>();
  // The strip has room for exactly three cells with two gaps of 2 between them, hence 3 * kCellW +
  // 4. The interval set next must agree with that 4.
  awards_->Create(this, 20, 6, 3 * kCellW + 4, kCellW, CellFactory(), ListView::Direction::Horizontal, kAwardListZ);
  awards_->SetItemsInterval(2);
  if (awards_->GetView()) awards_->GetView()->SetName("ph_cells_list");
  // The plain and the rich title start at the same place. A variant that uses the rich one empties
  // the plain one, so they never show together.
  Label(this, "txt_item_name", 20, 20, kH - 16, {0, 0.5});
  Rich(this, "rich_item_name", 20, kH - 16, {0, 0.5});
  Label(this, "txt_min_des", 18, 300, kH - 16, {0, 0.5});
  Label(this, "txt_need_name1", 18, kW - 70, 16);
  // Above the award list, so the list never takes the claim's touches.
  Btn(this, "btn_get_reward", kW - 70, kH / 2, LangAt("BackStageActivity", "FetchStateTexts", 1))
      ->SetLocalZOrder(kAwardListZ + 1);
  XUI::AddClickEventListener(GetChildByName("btn_get_reward"), [this](engine::Node*) { OnClaim(); });
  Image(this, "Image_dabiao", ResPath::GetCommon("stamp_3"), kW - 70, kH / 2, 4)->SetVisible(false);
}

// Sets what the day rows have in common. State 1 shows the button, any other state shows a stamp:
// stamp_9 for state 2 and stamp_3 for the rest.
void BsContiDayRow::Show(int state, const std::string& need, const std::vector<ItemDataWrapper>& awards) {
  ShowNode(*this, "btn_get_reward", state == 1);
  ShowNode(*this, "Image_dabiao", state != 1);
  if (auto* stamp = Child<engine::ImageView>(*this, "Image_dabiao"))
    stamp->LoadTexture(ResPath::GetCommon(state == 2 ? "stamp_9" : "stamp_3"));
  SetText(*this, "txt_need_name1", need);
  if (awards_) awards_->SetDataList(awards);
}

// The claim uses the values stored by the last flush. claim_act_ is still 0 until a record has
// been shown, so an early click sends nothing.
void BsContiDayRow::OnClaim() {
  if (!GetData().has_value() || claim_act_ == 0) return;
  Operate(claim_act_, claim_idx_, claim_type_);
}

void BackStageContiAddupChargeItem::OnFlush() {
  const BsContiAddupDayRec* r = GetDataAs<BsContiAddupDayRec>();
  if (!r) return;
  const BackStageActivityData* d = Data();
  // The charge data may be missing even when the activity data exists, so its pointer is tested
  // before the day is read.
  const int day = d && d->Kind<BsContiAddupChargeKind>().GetContinousAddupChargeData()
                      ? d->Kind<BsContiAddupChargeKind>().GetContinousAddupChargeData()->day
                      : 0;
  std::string need;
  // Only the row of the current day shows a missing amount, and only while it is unclaimable and
  // its money is known. With 40 recharged on a day that needs 100 it shows 60; the other days stay
  // blank.
  if (r->state == 0 && r->idx == day && r->money && *r->money < r->need_num)
    need = FormatText(LangAt("BackStageActivity", "ContiAddupChargeTxts", 2), SaturatingSub(r->need_num, *r->money));
  claim_act_ = ID::CONTINUOUS_ADDUP_CHARGE;
  claim_idx_ = r->idx;
  // This act uses one fixed request type; the two variants with plans send the plan number in the
  // same place.
  claim_type_ = 1;
  Show(r->state, need, r->awards);
  SetText(*this, "txt_item_name", FormatText(LangAt("BackStageActivity", "ContiAddupChargeTxts", 3), r->idx));
  SetText(*this, "txt_min_des", FormatText(LangAt("BackStageActivity", "RankMinTexts", 1), r->need_num));
  // Fewer than three awards stand centred in the strip's place.
  if (awards_ && awards_->GetView()) {
    const double n = static_cast<double>(r->awards.size());
    const double place = 3 * kCellW + 4;
    // Half of the unused width moves the strip to the right. Two awards take 2 * kCellW + 2 of the
    // 3 * kCellW + 4, so they start (kCellW + 2) / 2 past 20. Three or more start at 20. The max
    // keeps an empty list from counting a negative gap.
    const double x = n < 3 ? 20 + (place - (n * kCellW + std::max(0.0, n - 1) * 2)) / 2 : 20;
    awards_->GetView()->SetPosition({x, 6});
  }
}

// One day of a plan. The recharged money is common to the plans, while the threshold and the days
// reached come from the plan that the record names.
void NewBackStageContiAddupChargeItem::OnFlush() {
  const BsNewContiDayRec* r = GetDataAs<BsNewContiDayRec>();
  if (!r) return;
  const BackStageActivityData* d = Data();
  const std::int64_t money = d && d->Kind<BsNewContiAddupChargeKind>().GetNewContinousAddupChargeData()
                                 ? d->Kind<BsNewContiAddupChargeKind>().GetNewContinousAddupChargeData()->money
                                 : 0;
  // The plan can be null, either without activity data or when the lookup finds none. Then the
  // need text stays empty, but the row and its claim are still filled.
  const BsNewContiPlanRec* plan =
      d ? d->Kind<BsNewContiAddupChargeKind>().GetNewContinousAddupChargeAwards(r->plan) : nullptr;
  // The text belongs to the day after the last one reached: with plan->day at 2, only the row with
  // idx 3 can show what is missing, and only while the money is below the plan's gold.
  std::string need;
  if (plan && money < plan->gold && r->state == 0 && r->idx == plan->day + 1)
    need = FormatText(LangAt("BackStageActivity", "ContiAddupChargeTxts", 2), SaturatingSub(plan->gold, money));
  claim_act_ = ID::CONTINUOUS_ADDUP_CHARGE_NEW;
  claim_idx_ = r->idx;
  claim_type_ = r->plan;
  Show(r->state, need, r->awards);
  SetText(*this, "txt_item_name", {});
  SetRichText(*this, "rich_item_name", FormatText(LangAt("BackStageActivity", "NewContiAddupChargeTxts", 5), r->idx),
              24, COLOR3B::YELLOW);
  // This variant's day title stands centred over the row.
  if (engine::Node* title = GetChildByName("rich_item_name")) {
    // Show and the base layout know only the left-aligned title, so the anchor and position are
    // set here, after the text.
    title->SetAnchorPoint({0.5, 0.5});
    title->SetPosition({kW / 2, kH - 16});
  }
}

void BackStageFestivalContiAddupDayChargeItem::OnFlush() {
  const BsFestivalContiDay* r = GetDataAs<BsFestivalContiDay>();
  if (!r) return;
  const BackStageActivityData* d = Data();
  const std::int64_t money = d ? d->Kind<BsFestivalChargeKind>().GetFestivalContiTodayMoney() : 0;
  // Only the next day to reach shows a missing amount. A missing day counts as 1, which makes
  // day_cond 2 the row that shows it. Both sides are widened before adding 1, so a day at the end
  // of the int range does not overflow.
  std::string need;
  if (r->state != 2 && std::int64_t{r->day_cond} == std::int64_t{r->day.value_or(1)} + 1 && money < r->gold)
    need = FormatText(LangAt("BackStageActivity", "ContiAddupChargeTxts", 2), SaturatingSub(r->gold, money));
  claim_act_ = ID::FESTIVAL_CHARGE;
  claim_idx_ = r->idx;
  claim_type_ = r->plan;
  Show(r->state, need, r->awards);
  SetText(*this, "txt_item_name", {});
  SetRichText(*this, "rich_item_name", FormatText(LangAt("BackStageActivity", "NewContiAddupChargeTxts", 3), r->idx),
              20);
}

void BackStageFestivalContiAddupChargeItem::OnFlush() {
  const BsFestivalContiDay* r = GetDataAs<BsFestivalContiDay>();
  if (!r) return;
  const BackStageActivityData* d = Data();
  // This row compares with the money of the whole festival, where the day rows of the same act use
  // today's money.
  const std::int64_t money2 = d ? d->Kind<BsFestivalChargeKind>().GetFestivalContiTotalMoney() : 0;
  std::string need;
  // Without an exchange rate the yuan are unknown: no need text rather than "0".
  if (r->state == 0 && money2 < r->gold)
    if (const std::int64_t yuan = ItemData::DiamondToRmbYuanCeil(SaturatingSub(r->gold, money2)); yuan > 0)
      need = FormatText(LangAt("BackStageActivity", "ContiAddupChargeTxts", 5), yuan);
  // Both festival rows claim through the same act and are told apart by the type: 0 here, the plan
  // number in the day rows.
  claim_act_ = ID::FESTIVAL_CHARGE;
  claim_idx_ = r->idx;
  claim_type_ = 0;
  Show(r->state, need, r->awards);
  // Has to come after Show, which loads the stamp by its own rule. Here any state but 0 gets
  // stamp_9, not just state 2.
  if (auto* stamp = Child<engine::ImageView>(*this, "Image_dabiao"))
    stamp->LoadTexture(ResPath::GetCommon(r->state != 0 ? "stamp_9" : "stamp_3"));
  SetText(*this, "txt_item_name", {});
  SetRichText(
      *this, "rich_item_name",
      FormatText(LangAt("BackStageActivity", "NewContiAddupChargeTxts", 4), ItemData::DiamondToRmbYuan(r->gold)), 20);
}

// ---- Login day cell ----

void BackStageSprinFestiLoginAwardRender::CreateChild() {
  // The award icon is not made here, since its picture depends on the record. The hidden nodes are
  // laid out in advance, so that later changes are a matter of visibility.
  SetContentSize({kW, kH});
  Image(this, "award_bg", ResPath::GetCommon("bg_list_panel"), kW / 2, kH / 2, 0)->SetScale9Enabled(true);
  Image(this, "img_select", ResPath::GetCommon("img9_109"), kW / 2, kH / 2, 1)->SetVisible(false);
  auto name = Image(this, "img_reward_name", ResPath::GetWelfare("day_1"), kW / 2, 16, 2);
  name->SetScale(0.7);
  name->SetVisible(false);
  Image(this, "img_day", ResPath::GetWelfare("day_1"), kW / 2, kH - 16, 2);
  Image(this, "img_stamp", ResPath::GetCommon("stamp_10"), kW / 2, kH / 2, 5)->SetVisible(false);
  Image(this, "img_stamp_2", ResPath::GetCommon("stamp_3"), kW / 2, kH / 2, 5)->SetVisible(false);
}

void BackStageSprinFestiLoginAwardRender::OnFlush() {
  const BsLoginDayRec* r = GetDataAs<BsLoginDayRec>();
  if (!r) return;
  // The icon waits for the first flush that has a record. It is centred on the panel when that is
  // found, and on the cell otherwise.
  if (!award_) {
    engine::Node* bg = GetChildByName("award_bg");
    award_ = Image(this, "img_award_icon", ResPath::GetItem(r->icon), bg ? bg->GetPosition().x : kW / 2,
                   bg ? bg->GetPosition().y : kH / 2, 3);
  }
  if (auto* day = Child<engine::ImageView>(*this, "img_day"))
    day->LoadTexture(ResPath::GetWelfare("day_" + std::to_string(r->day)));
  // The stamp appears for the fetched state alone; a day that can still be fetched or is not
  // reached stays without it.
  ShowNode(*this, "img_stamp", r->state_1 == SEVEN_DAYS_LOGIN_FETCH_STATE::FETCHED);
}

void BackStageSprinFestiLoginAwardRender::OnSelectChange(bool selected) { ShowNode(*this, "img_select", selected); }

// ---- Goods, exchange and invitation rows ----

void BackStageDiscountLimitItemRender::CreateChild() {
  MakeBg(kW, kH);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("ph_item_cell");
  cell_->SetPosition(16, 40);
  AddChild(cell_.get(), 10);
  Label(this, "lbl_item_name", 20, 110, kH - 24, {0, 0.5});
  Label(this, "txt_cost_price", 18, 110, kH - 56, {0, 0.5});
  Label(this, "txt_old_price", 18, 190, kH - 56, {0, 0.5});
  Label(this, "txt_rest_buy_time", 18, 110, kH - 86, {0, 0.5});
  Btn(this, "buyBtn", kW - 70, 26, Lang("Buy"));
  XUI::AddClickEventListener(GetChildByName("buyBtn"), [this](engine::Node*) { OnBuy(); });
}

// Needs an award with a known item configuration; otherwise it returns before any change and the
// row keeps what it showed. The early test also makes front() valid below.
void BackStageDiscountLimitItemRender::OnFlush() {
  const BsDiscountLimitGood* g = GetDataAs<BsDiscountLimitGood>();
  if (!g || g->awards_t.empty() || !ItemData::Config(g->awards_t.front().item_id)) return;
  cell_->SetData(g->awards_t.front());
  ItemName(*this, "lbl_item_name", g->awards_t.front().item_id);
  SetText(*this, "txt_cost_price", std::to_string(g->now_price));
  SetText(*this, "txt_old_price", std::to_string(g->old_price));
  StrikeRed(*this, "txt_old_price");
  SetText(*this, "txt_rest_buy_time",
          g->rest_cnt > 0 ? FormatText(Language::Text("Common", "RestCount"), g->rest_cnt) : std::string());
  // A sold-out item keeps its row with the remaining text empty and the button disabled. OnBuy
  // tests the count again, so the two agree.
  EnableNode(*this, "buyBtn", g->rest_cnt > 0);
}

// Sends no purchase itself: it opens the quick-buy window and hands it the offer as a list with
// one entry. The window is flushed only if it opened.
void BackStageDiscountLimitItemRender::OnBuy() {
  const BsDiscountLimitGood* g = GetDataAs<BsDiscountLimitGood>();
  if (!g || g->rest_cnt <= 0 || !ViewManager::Instance) return;
  if (ViewManager::Instance->Open(ViewName::QuickBuyTwo))
    ViewManager::Instance->FlushView(ViewName::QuickBuyTwo, 0, "param", nlohmann::json::array({QuickBuyEntry(*g)}));
}

// Packs the good into the JSON form that the quick-buy window takes. The first award stands for
// the item on sale; without awards the item id is 0 and the number 1. The full award list is added
// separately, so a bundle loses nothing.
nlohmann::json BackStageDiscountLimitItemRender::QuickBuyEntry(const BsDiscountLimitGood& g) {
  const ItemDataWrapper* first = g.awards_t.empty() ? nullptr : &g.awards_t.front();
  nlohmann::json e = ActivityQuickBuyView::Offer(ID::DISCOUNT_LIMIT_BUY, g.idx, g.rest_cnt, g.now_price,
                                                 first ? first->item_id : 0, first ? first->num : 1);
  // The quick-buy window buys a back-stage entry through the back-stage request.
  e["back_stage"] = true;
  e["old_price"] = g.old_price;
  nlohmann::json awards = nlohmann::json::array();
  for (const ItemDataWrapper& a : g.awards_t)
    awards.push_back({{"item_id", a.item_id}, {"num", a.num}, {"is_bind", a.is_bind}});
  e["awards_t"] = std::move(awards);
  return e;
}

void BackStageActNewRepeatChargeRender::CreateChild() {
  MakeBg(kW, kH);
  // Built by hand instead of with MakeCells, which would hide the cells, scale them and name them
  // differently. These two stay visible, and OnFlush clears the unused ones.
  for (int i = 0; i < 2; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("ph_cell_" + std::to_string(i + 1));
    cell->SetPosition(20 + 90 * i, 46);
    AddChild(cell.get(), 10);
    cells_.push_back(cell);
  }
  Btn(this, "btn_buy", kW / 2, 26, LangAt("BackStageActivity", "FetchStateTexts", 1));
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnBuy(); });
}

void BackStageActNewRepeatChargeRender::OnFlush() {
  const BsNewRepeatChargeAward* a = GetDataAs<BsNewRepeatChargeAward>();
  if (!a) return;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (i < a->awards_t.size()) {
      cells_[i]->SetData(a->awards_t[i]);
    } else {
      cells_[i]->ClearData();
    }
  }
  const BackStageActivityData* d = Data();
  const BsNewRepeatChargeRec r = d ? d->Kind<BsNewRepeatChargeKind>().GetNewRepeatChargeData() : BsNewRepeatChargeRec{};
  // The test does not depend on the row's own award: the earned claims are shared by the choices,
  // so the buttons switch together. With 3 earned and 1 used they are enabled; at 3 and 3 they are
  // disabled.
  EnableNode(*this, "btn_buy", r.used_cnt < r.own_cnt);
}

// The claim is spent on the award of this row, which its idx names.
void BackStageActNewRepeatChargeRender::OnBuy() {
  if (const BsNewRepeatChargeAward* a = GetDataAs<BsNewRepeatChargeAward>()) Operate(ID::NEW_REPEAT_CHARGE, a->idx);
}

void BackStageSpenScoExchPaybackItem::CreateChild() {
  MakeBg(kW, kH);
  Label(this, "lbl_item_name", 20, 20, kH / 2, {0, 0.5});
  Label(this, "txt_cost_price", 18, 300, kH / 2, {0, 0.5});
  Label(this, "txt_rest_num", 18, 380, kH / 2, {0, 0.5});
  Btn(this, "buyBtn", kW - 70, kH / 2, Lang("Buy"));
  XUI::AddClickEventListener(GetChildByName("buyBtn"), [this](engine::Node*) { OnBuy(); });
}

// Shows the title, the price in score and the purchases left. At 0 left the count still shows, and
// the button is disabled.
void BackStageSpenScoExchPaybackItem::OnFlush() {
  const BsSpendscoreExchItem* r = GetDataAs<BsSpendscoreExchItem>();
  if (!r) return;
  SetText(*this, "lbl_item_name", r->titleTxt);
  SetText(*this, "txt_cost_price", std::to_string(r->needScore));
  SetText(*this, "txt_rest_num", FormatText(Language::Text("Common", "RestCount"), r->restNum));
  EnableNode(*this, "buyBtn", r->restNum > 0);
}

// Asks for confirmation before spending score. The request is sent from the dialog's OK, so
// closing the dialog otherwise sends nothing from here.
void BackStageSpenScoExchPaybackItem::OnBuy() {
  const BsSpendscoreExchItem* r = GetDataAs<BsSpendscoreExchItem>();
  BackStageActivityData* d = Data();
  if (!r || !d) return;
  Alert* alert = d->GetAlertWndTwo();
  if (!alert) return;
  // The title is data placed inside rich text, so it is escaped; otherwise characters that count
  // as markup would change how the sentence is shown.
  alert->SetLableString(FormatText(LangAt("BackStageActivity", "SpendscoreExchangePaybackTxts", 2), r->needScore,
                                   RichTextUtil::Escape(r->titleTxt)));
  const int award = r->awardId;
  // The shared dialog outlives the row, so its OK holds the goods id itself; the instance is
  // looked up when the player confirms, since the act may have closed meanwhile.
  alert->SetOkFunc([award] { Operate(ID::SPENDSCORE_EXCH_PAYBACK, award, 1); });
  alert->Open();
}

void BackStageSpenScoExchCheckItem::CreateChild() {
  SetContentSize({kW, kH});
  Label(this, "txt_name", 20, 20, kH / 2, {0, 0.5});
  Label(this, "txt_num", 20, kW - 40, kH / 2);
}

// A plain summary line for the same record type as the exchange row; here restNum stands alone as
// a number, without a price or button.
void BackStageSpenScoExchCheckItem::OnFlush() {
  const BsSpendscoreExchItem* r = GetDataAs<BsSpendscoreExchItem>();
  if (!r) return;
  SetText(*this, "txt_name", r->titleTxt);
  SetText(*this, "txt_num", std::to_string(r->restNum));
}

// Lays out what is given on the left and what is received on the right, with the money panel in
// between. Its final place depends on how many items are given, so OnFlush moves it.
void BackStageActConvertAwarItem::CreateChild() {
  RowBg(*this, kW, kH);
  gives_ = std::make_unique<ListView>();
  gives_->Create(this, 20, 14, 170, 70, MakeRenderFactory<BaseCell>(), ListView::Direction::Horizontal, 10);
  gives_->SetItemsInterval(1);
  if (gives_->GetView()) gives_->GetView()->SetName("ph_convert_items_list");
  awards_ = std::make_unique<ListView>();
  awards_->Create(this, 300, 14, 160, 80, MakeRenderFactory<BaseCell>(), ListView::Direction::Horizontal, 10);
  awards_->SetItemsInterval(1);
  if (awards_->GetView()) awards_->GetView()->SetName("ph_award_list_1");
  auto money = engine::MakeRef<engine::Layout>();
  money->SetName("layout_need_money");
  money->SetContentSize({90, 40});
  money->SetPosition({20, 30});
  AddChild(money.get(), 5);
  Image(money.get(), "img_money_icon", ResPath::GetItem(1), 16, 20, 1)->SetScale(0.7);
  Label(money.get(), "txt_money_count", 18, 36, 20, {0, 0.5});
  // Keeps the panel's starting position. OnFlush adds the shift to this value and not to the
  // current position, so repeated flushes do not push the panel further right.
  money_x_ = 20;
  Label(this, "txt_rest_cnt", 18, kW - 70, kH - 16);
  Btn(this, "btn_convert", kW - 70, kH / 2 - 10, Lang("Convert"));
  XUI::AddClickEventListener(GetChildByName("btn_convert"), [this](engine::Node*) { OnConvert(); });
}

void BackStageActConvertAwarItem::OnFlush() {
  const BsConvertAwardRec* r = GetDataAs<BsConvertAwardRec>();
  if (!r) return;
  if (gives_) {
    gives_->SetDataList(r->convert_item);
    // The scale is applied after SetDataList, so that it reaches the cells that belong to the new
    // data.
    for (BaseRender* c : gives_->GetAllItems()) c->SetScale(0.8);
  }
  if (awards_) awards_->SetDataList(r->awards_t);
  const double n = static_cast<double>(r->convert_item.size());
  const double list_w = gives_ && gives_->GetView() ? gives_->GetView()->GetContentSize().width : 0;
  // The space taken by the given items is 80 for each cell plus 1 for each gap, limited to the
  // width of the list. Two items take 161, so the money stands at 20 + 161 + 10 = 191. Three would
  // take 242, but a list 170 wide caps that and the money stands at 200.
  const double shift = std::min(list_w, n * 80 + std::max(0.0, n - 1) * 1);
  if (engine::Node* money = GetChildByName("layout_need_money")) {
    money->SetPositionX(money_x_ + shift + 10);
    // Without a money cost the panel is hidden and front() is not called. With several entries the
    // first one is shown.
    money->SetVisible(!r->convert_money.empty());
    if (!r->convert_money.empty()) {
      if (auto* icon = Child<engine::ImageView>(*money, "img_money_icon"))
        icon->LoadTexture(ResPath::GetItem(r->convert_money.front().icon_id));
      SetText(*money, "txt_money_count", std::to_string(r->convert_money.front().count));
    }
  }
  SetText(*this, "txt_rest_cnt",
          r->rest_cnt > 0 ? FormatText(Language::Text("Common", "RestCount"), r->rest_cnt) : std::string());
  // Whether the exchange is possible was decided when the record was made; the row does not
  // compare items or money itself.
  EnableNode(*this, "btn_convert", r->can_convert);
}

void BackStageActConvertAwarItem::OnConvert() {
  if (const BsConvertAwardRec* r = GetDataAs<BsConvertAwardRec>()) Operate(ID::CONVERT_AWARD, r->idx);
}

void BackStageFriendPinDanRender::CreateChild() {
  SetContentSize({kW, kH});
  Label(this, "txt_pindan_friend_name", 20, 20, kH / 2, {0, 0.5});
  Label(this, "txt_pindan_state", 18, kW - 80, kH / 2);
  Btn(this, "btn_invite", kW - 80, kH / 2, Lang("Invite"));
  XUI::AddClickEventListener(GetChildByName("btn_invite"), [this](engine::Node*) { OnInvite(); });
}

// A friend who has already joined shows a state text in place of the button, which sits at the
// same spot.
void BackStageFriendPinDanRender::OnFlush() {
  const BsPinDanFriend* f = GetDataAs<BsPinDanFriend>();
  if (!f) return;
  // Names the row after the friend's role id, so a particular friend's row can be found by name.
  // The name changes when the row gets another friend.
  SetName("friend_pindan_" + std::to_string(f->role_id));
  ShowNode(*this, "btn_invite", !f->is_in);
  SetText(*this, "txt_pindan_state", f->is_in ? Lang("PinDanJoined") : std::string());
  SetText(*this, "txt_pindan_friend_name", f->name);
}

// Builds the request directly instead of through Operate, because it also carries the order id and
// the friend's role id. The command id comes from the open act; when there is none, nothing is
// sent.
void BackStageFriendPinDanRender::OnInvite() {
  const BsPinDanFriend* f = GetDataAs<BsPinDanFriend>();
  BackStageActivityData* d = Data();
  if (!f || !d) return;
  const std::optional<int> cmd = d->GetOneOpenActCmdID(ID::PINGDAN_QIANGGOU);
  if (!cmd) return;
  Ctrl()->ReqBackStageActOpr(*cmd, ID::PINGDAN_QIANGGOU, 1, 2, 1, f->dindan_id, f->role_id);
}

void BackStageSuperGroupChosenItem::CreateChild() {
  RowBg(*this, kW, kH);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("ph_chosen_item_cell");
  cell_->SetPosition(16, 60);
  AddChild(cell_.get(), 100);
  Label(this, "txt_name", 20, 110, kH - 24, {0, 0.5});
  Label(this, "txt_group_rest_buy_time", 18, 110, kH - 56, {0, 0.5});
  Label(this, "txt_cost_price", 18, 110, kH - 86, {0, 0.5});
  Label(this, "txt_old_price", 18, 190, kH - 86, {0, 0.5});
  Btn(this, "btn_group_buy", kW / 2, 26, Lang("Buy"));
  XUI::AddClickEventListener(GetChildByName("btn_group_buy"), [this](engine::Node*) { OnBuy(); });
}

void BackStageSuperGroupChosenItem::OnFlush() {
  const BsSuperGroupItem* g = GetDataAs<BsSuperGroupItem>();
  if (!g) return;
  // The cell is filled without asking for a configuration first, unlike the discount and score
  // rows, which stop there.
  cell_->SetData(g->item);
  // The purchases left, the button and the prices show even for an item without a configuration.
  ItemName(*this, "txt_name", g->item.item_id);
  SetText(*this, "txt_group_rest_buy_time",
          FormatText(LangAt("BackStageActivity", "GroupPurchaseTexts", 4), g->rest_buy_time));
  // The count is written even when it is 0; the button then tells the player that no purchase is
  // left.
  EnableNode(*this, "btn_group_buy", g->rest_buy_time > 0);
  SetText(*this, "txt_cost_price", std::to_string(g->now_price));
  SetText(*this, "txt_old_price", std::to_string(g->old_price));
  StrikeRed(*this, "txt_old_price");
}

// Buys one chosen item by its idx. The remaining count is not tested again here, so the disabled
// button is what stops a click at 0.
void BackStageSuperGroupChosenItem::OnBuy() {
  if (const BsSuperGroupItem* g = GetDataAs<BsSuperGroupItem>()) Operate(ID::SUPER_GROUP_PURCHASE, g->idx, 1);
}
