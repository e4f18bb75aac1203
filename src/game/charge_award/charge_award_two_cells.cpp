/*
 * Draws the sub-page buttons and the hanging award tags, and turns a tap on a claimable tag into a
 * claim request. CreateChild builds a cell's nodes and OnFlush restyles them from the row the cell
 * holds. The day and cumulative cells each work out a figure and a state and hand both to the
 * shared Show; a tap comes back through the virtual OnClaim, which sends the row's key to a
 * controller. Player and claim values come from singletons through small readers that give 0 while
 * the singleton is absent.
 */
#include "game/charge_award/charge_award_two_cells.h"

#include <cmath>
#include <string>

#include "engine/platform/random.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_first_ctrl.h"
#include "game/charge/charge_first_data.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_data.h"
#include "game/common/common_action.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"

namespace {
int ChargeDay() { return RoleData::Instance ? RoleData::Instance->charge_day : 0; }
std::int64_t Lifetime() { return RoleData::Instance ? RoleData::Instance->GetRoleDrawGoldCount() : 0; }
// 0 also means not claimed, so without the model a tag's state rests on the progress alone.
int GiftState(int index) { return ChargeAwardData::Instance ? ChargeAwardData::Instance->GetGiftState(index) : 0; }
int Taken(int idx) { return ChargeFirstData::Instance ? ChargeFirstData::Instance->CheckIsGetGiftByIndex(idx) : 0; }

// The label starts hidden. Show finds it again on the pane by this name, so a renamed label must
// be renamed there too.
engine::RefPtr<engine::Text> Label(engine::Node* parent, const char* name, const char* text, double x, double y,
                                   engine::Color3B colour) {
  auto t = engine::Text::Create(text, 22);
  t->SetName(name);
  t->SetTextColor(colour);
  t->SetPosition({x, y});
  t->SetVisible(false);
  parent->AddChild(t.get(), 5);
  return t;
}
}  // namespace

// Tests what the StateOf methods call CanGet: unclaimed and reached. With 3 charge days counted,
// an unclaimed award that needs 3 lights the dot and one that needs 4 does not. A sub-page other
// than 1 or 2 gives false.
bool ChargeAwardBtnCell::HasAwardToClaim(int sub_page) {
  if (sub_page == 1) {
    for (const charge_award::ChargeDayAward& a : charge_award::ChargeDayAwards())
      if (GiftState(a.idx) == 0 && a.chargeDays <= ChargeDay()) return true;
    return false;
  }
  if (sub_page == 2) {
    for (const charge_award::CumulativeAward& a : charge_award::CumulativeAwards())
      if (Taken(a.idx) == 0 && a.totalCharge <= Lifetime()) return true;
  }
  return false;
}

void ChargeAwardBtnCell::CreateChild() {
  SetContentSize({kW, kH});
  bg_ = engine::MakeRef<engine::ImageView>();
  bg_->SetName("btn_bg");
  bg_->SetAnchorPoint({0.5, 0.5});
  bg_->SetPosition({kW / 2, kH / 2});
  AddChild(bg_.get(), 1);
  tips_ = engine::MakeRef<engine::ImageView>();
  tips_->SetName("tipsPic");
  tips_->LoadTexture(ResPath::GetCommon("remind_flag"));
  tips_->SetAnchorPoint({0.5, 0.5});
  tips_->SetPosition({kW - 24, kH - 12});
  tips_->SetVisible(false);
  AddChild(tips_.get(), 2);
  SetTouchEnabled(true);
}

// Runs on selection changes as well, through OnSelectChange, because the picture depends on
// IsSelect(): row 2 loads btn2_select or btn2_normal.
void ChargeAwardBtnCell::OnFlush() {
  const ChargeAwardBtnRow* row = GetDataAs<ChargeAwardBtnRow>();
  if (!row || !bg_ || !tips_) return;
  bg_->LoadTexture(
      ResPath::GetChargeAwardPath("btn" + std::to_string(row->index) + (IsSelect() ? "_select" : "_normal")));
  tips_->SetVisible(HasAwardToClaim(row->index));
}

int ChargeAwardTagCell::CordLength(double fraction) {
  // The negated test also catches NaN, which fails every ordered comparison, so the cast below
  // gets a finite number.
  if (!(fraction >= 0)) fraction = 0;
  // A fraction of 1 would give 60; 0.999 * 30 is 29.97, which floors to 29 and keeps the maximum
  // at 59.
  if (fraction >= 1) fraction = 0.999;
  return static_cast<int>(std::floor(fraction * 30)) + 30;
}

void ChargeAwardTagCell::CreateChild() {
  SetContentSize({kW, kH});
  // Drawn before the line and the pane, since both take their geometry from it. A flush leaves it
  // alone, so a tag keeps its height when its row changes.
  cord_ = CordLength(engine::Random::Real());
  auto line = engine::MakeRef<engine::ImageView>();
  line->SetName("line");
  line->LoadTexture(ResPath::GetChargeAwardPath("line"));
  line->SetScale9Enabled(true);
  line->SetAnchorPoint({0.5, 1});
  line->SetContentSize({6, static_cast<double>(cord_)});
  line->SetPosition({kW / 2, kH});
  AddChild(line.get(), 0);
  // The pane hangs at the cord's end.
  pane_ = engine::MakeRef<engine::Layout>();
  pane_->SetName("awardPane");
  pane_->SetContentSize({kW, kPaneH});
  // A cord of 45 gives 290 - 45 - 200 = 45. The longest cord, 59, still leaves 31, so the pane
  // does not drop below the cell.
  pane_->SetPosition({0, kH - cord_ - kPaneH});
  AddChild(pane_.get(), 1);
  auto bg = engine::MakeRef<engine::ImageView>();
  bg->SetName("tag_bg");
  bg->LoadTexture(ResPath::GetChargeAwardPath("tag_bg"));
  bg->SetContentSize({120, kPaneH});
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetPosition({kW / 2, kPaneH / 2});
  pane_->AddChild(bg.get(), 0);
  figure_ = NumberBar::Create();
  figure_->SetName("figure");
  figure_->SetRootPath(ResPath::GetCommonPath("num_100_"));
  figure_->SetGravity(NumberBarGravity::Center);
  figure_->SetPosition({kW / 2, kPaneH - 28});
  pane_->AddChild(figure_.get(), 2);
  eff_ = engine::MakeRef<engine::ImageView>();
  eff_->SetName("effPic");
  eff_->LoadTexture(ResPath::GetChargeAwardPath("eff_light"));
  eff_->SetContentSize({120, 120});
  eff_->SetAnchorPoint({0.5, 0.5});
  eff_->SetPosition({kW / 2, 115});
  eff_->SetVisible(false);
  // Layered between the background at 0 and the figure, item and labels at 2, 3 and 5, so the
  // pulse stays behind them.
  pane_->AddChild(eff_.get(), 1);
  item_ = engine::MakeRef<BaseCell>();
  item_->Build();
  item_->SetName("award_cell");
  item_->SetPosition((kW - BaseCell::kSize) / 2, 75);
  pane_->AddChild(item_.get(), 3);
  // The three state labels share one position and Show makes one of them visible. Only this one
  // gets a click listener.
  auto can = Label(pane_.get(), "text_canGet", "可领取", kW / 2, 35, {0x01, 0xe2, 0x06});
  XUI::AddClickEventListener(can.get(), [this](engine::Node*) { OnClaim(); });
  Label(pane_.get(), "text_notGet", "未达成", kW / 2, 35, {0xc8, 0xc8, 0xc8});
  Label(pane_.get(), "text_hasGet", "已领取", kW / 2, 35, {0xe8, 0xce, 0x7f});
}

void ChargeAwardTagCell::Show(std::int64_t figure, bool wan, const std::vector<AwardRecord>& awards, State state) {
  // A flush before CreateChild has nothing to fill; the other nodes used below are made in the
  // same call as the pane.
  if (!pane_) return;
  figure_->SetHasWan(wan);
  figure_->SetNumber(figure);
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  item_->SetVisible(!items.empty());
  // Only the first item is drawn, even when the award holds several. With none, the cell is
  // cleared as well as hidden, so it keeps nothing from an earlier row.
  if (items.empty()) {
    item_->ClearData();
  } else {
    item_->SetData(items.front());
  }
  pane_->GetChildByName("text_canGet")->SetVisible(state == State::CanGet);
  pane_->GetChildByName("text_notGet")->SetVisible(state == State::NotGet);
  pane_->GetChildByName("text_hasGet")->SetVisible(state == State::HasGet);
  // The earlier pulse may have stopped at any size and would otherwise run alongside the new one,
  // so each call starts again from scale 1.
  eff_->StopAllActions();
  eff_->SetScale(1);
  eff_->SetVisible(state == State::CanGet);
  if (state == State::CanGet) CommonAction::ShowScaleAction(eff_.get(), 0.6, 0.6);
}

// A claim outranks progress: any non-zero gift state gives HasGet whatever the day count.
// Unclaimed, 3 days of 3 give CanGet and 2 of 3 give NotGet.
ChargeAwardTagCell::State ChargeAwardDayCell::StateOf(int gift_state, int charge_day, int charge_days) {
  if (gift_state != 0) return State::HasGet;
  return charge_day >= charge_days ? State::CanGet : State::NotGet;
}

void ChargeAwardDayCell::OnFlush() {
  const ChargeDayRow* row = GetDataAs<ChargeDayRow>();
  if (!row) return;
  // The state is looked up by the award's position, the same key OnClaim sends.
  Show(row->config.chargeDays, false, row->config.awards,
       StateOf(GiftState(row->index), ChargeDay(), row->config.chargeDays));
}

void ChargeAwardDayCell::OnClaim() {
  const ChargeDayRow* row = GetDataAs<ChargeDayRow>();
  if (row && ChargeAwardCtrl::Instance) ChargeAwardCtrl::Instance->GetChargeAwardGift(row->index);
}

// Reaching the threshold exactly counts: 500 of 500 gives CanGet.
ChargeAwardTagCell::State ChargeAwardCumulativeCell::StateOf(int taken, std::int64_t lifetime,
                                                             std::int64_t total_charge) {
  if (taken != 0) return State::HasGet;
  return total_charge <= lifetime ? State::CanGet : State::NotGet;
}

void ChargeAwardCumulativeCell::OnFlush() {
  const CumulativeRow* row = GetDataAs<CumulativeRow>();
  if (!row) return;
  // Only the printed figure is converted to yuan. The state compares the unconverted threshold
  // with the lifetime count, and both the lookup and the claim use the award number instead of the
  // list row.
  Show(ItemData::DiamondToRmbYuan(row->config.totalCharge), true, row->config.awards,
       StateOf(Taken(row->config.idx), Lifetime(), row->config.totalCharge));
}

void ChargeAwardCumulativeCell::OnClaim() {
  const CumulativeRow* row = GetDataAs<CumulativeRow>();
  if (row && ChargeFirstCtrl::Instance) ChargeFirstCtrl::Instance->SendRewardFirstChargeReq(row->config.idx);
}
