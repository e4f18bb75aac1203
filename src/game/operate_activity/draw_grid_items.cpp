/*
 * Builds the tiles and rows of a pray pool, a luck turn, a treasure drop, a secret key and a
 * ten-time explore. Most lay out named child nodes in CreateChild, and OnFlush finds them by name
 * and fills them from the row's typed data, returning at once when there is none. State numbers in
 * that data choose between button, stamp and text. A claim only sends the activity id and row
 * number; it marks nothing as fetched, so the look changes when new data is flushed in.
 */
#include "game/operate_activity/draw_grid_items.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "game/tips/tips_ctrl.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
using namespace operact_ui;

ItemDataWrapper Wrap(const GiveGiftItem& g) {
  ItemDataWrapper w;
  w.item_id = g.item_id;
  w.num = g.num;
  w.is_bind = g.is_bind;
  w.stdItem = ItemData::Config(g.item_id);
  return w;
}

// The centre anchor makes x and y the cell's middle at any scale. The caller gets its own
// reference beside the parent's.
engine::RefPtr<BaseCell> OneCell(engine::Node* parent, std::string_view name, double x, double y, double scale) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName(std::string(name));
  cell->SetAnchorPoint({0.5, 0.5});
  cell->SetScale(scale);
  cell->SetPosition(x, y);
  parent->AddChild(cell.get(), 5);
  return cell;
}

// Detaches first: resetting alone would drop only this reference and leave the cell drawn under
// its parent. A null cell is accepted.
void DropCell(engine::RefPtr<BaseCell>& cell) {
  if (cell) cell->RemoveFromParent();
  cell.reset();
}

}  // namespace

// ---- Second pray tree ----

void OperateActPrayYBPoolRenderTwo::CreateChild() {
  SetContentSize({kW, kH});
  auto icon = Image(this, "img_icon", ResPath::GetItem(0), kW / 2, kIconY, 2);
  icon->SetTouchEnabled(true);
  XUI::AddClickEventListener(icon.get(), [this](engine::Node*) { OnShowTips(); });
  Image(this, "img_fetched", ResPath::GetCommon("stamp_20"), kW / 2, kIconY, 6)->SetVisible(false);
  Btn(this, "btn_fetch", kW / 2, 30, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_fetch"), [this](engine::Node*) { OnFetchClicked(); });
  auto info = engine::MakeRef<engine::Layout>();
  info->SetName("layout_info");
  info->SetContentSize({kW, 56});
  AddChild(info.get(), 2);
  Label(info.get(), "txt_score", 16, kW / 2, 40);
  Label(info.get(), "txt_vip_cond", 16, kW / 2, 14);
}

void OperateActPrayYBPoolRenderTwo::OnFlush() {
  const PrayPoolRow* r = GetDataAs<PrayPoolRow>();
  if (!r) return;
  if (auto* icon = Child<engine::ImageView>(*this, "img_icon")) icon->LoadTexture(ResPath::GetItem(r->icon));
  // Claimable shows the button alone; fetched shows the stamp with the info lines; any other state
  // shows just the info lines.
  const bool can = r->state == PRAY_MONEY_TREE_FETCH_STATE::CAN;
  ShowNode(*this, "img_fetched", r->state == PRAY_MONEY_TREE_FETCH_STATE::FETCHED);
  ShowNode(*this, "btn_fetch", can);
  engine::Node* info = GetChildByName("layout_info");
  if (!info) return;
  info->SetVisible(!can);
  SetText(*info, "txt_score", FormatText(Language::Text("OperateActivity", "Score"), r->buy_cnt));
  SetText(*info, "txt_vip_cond", FormatText(Language::Text("OperateActivity", "VipCond"), r->vip_lv));
  ShowNode(*info, "txt_vip_cond", r->vip_lv > 0);
}

void OperateActPrayYBPoolRenderTwo::OnFetchClicked() { Claim(ID::PRAY_MONEY_TREE_2, index, 2); }

void OperateActPrayYBPoolRenderTwo::OnShowTips() {
  // Runs before the data is looked at, so a tap highlights the tile even when there is no tip to
  // open.
  SetSelect(true);
  const PrayPoolRow* r = GetDataAs<PrayPoolRow>();
  if (r && TipsCtrl::Instance) TipsCtrl::Instance->OpenPrayTreeTip(r->tips);
}

// Centres the frame on the icon, not on the whole tile. If the image can't be made, select_effect
// is left as it was.
void OperateActPrayYBPoolRenderTwo::CreateSelectEffect() {
  auto frame = engine::ImageView::Create(ResPath::GetCommon("cell_select_bg_2"));
  if (!frame) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  frame->SetScale9Enabled(true);
  frame->SetName("select_effect");
  frame->SetContentSize({80, 80});
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(kW / 2, kIconY);
  AddChild(frame, 99);
  select_effect = frame;
}

// ---- Luck-turn slot ----

void OperateActLuckTurnAwarRender::CreateChild() {
  SetContentSize({kW, kH});
  Image(this, "img_icon", ResPath::GetItem(0), kW / 2, kH / 2, 2);
  // Slot 1 starts out highlighted, so index must be set before CreateChild runs. OnFlush leaves
  // the highlight alone; SetSelecStampVis moves it.
  Image(this, "img_select", ResPath::GetCommon("cell_select_bg_4"), kW / 2, kH / 2, 4)->SetVisible(index == 1);
}

void OperateActLuckTurnAwarRender::OnFlush() {
  const LuckTurnSlot* s = GetDataAs<LuckTurnSlot>();
  if (!s) return;
  if (auto* icon = Child<engine::ImageView>(*this, "img_icon")) icon->LoadTexture(ResPath::GetItem(s->icon));
}

void OperateActLuckTurnAwarRender::SetSelecStampVis(bool visible) { ShowNode(*this, "img_select", visible); }

// ---- Treasure-drop tile ----

OperateActTreasureDropRender::OperateActTreasureDropRender() {
  // Built here rather than in CreateChild because the tile takes its size from the cell, which
  // needs Build first.
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("drop_cell");
  SetContentSize(cell_->GetContentSize());
  AddChild(cell_.get(), 2);
}

OperateActTreasureDropRender::~OperateActTreasureDropRender() { DropCell(cell_); }

void OperateActTreasureDropRender::OnFlush() {
  const TreasureDropCell* c = GetDataAs<TreasureDropCell>();
  if (!c || !cell_) return;
  // A tile without an award is cleared, so an item from earlier data does not linger.
  if (c->award) cell_->SetData(Wrap(*c->award));
  else cell_->ClearData();
}

// Only state 0 keeps the tile in sight; any other value hides it without touching its item or
// position.
void OperateActTreasureDropRender::SetFetchState(int state) {
  fetch_state_ = state;
  SetVisible(state == 0);
}

void OperateActTreasureDropRender::RunDropAction(engine::Vec2 point) {
  // Ends a drop still under way; otherwise two moves would pull the tile towards different points.
  // The new move starts from wherever the tile is.
  StopAllActions();
  RunAction(engine::MoveTo::Create(kMoveTime, point));
}

// ---- Secret-key cells ----

void OperateActSecretKeyNumRender::CreateChild() {
  SetContentSize({kW, kH});
  digits_ = DigitBar(this, "num_bar", ResPath::GetFightRoot("y_"), kW / 2, kH / 2);
  digits_->SetSpace(-4);
  Image(this, "img_stamp", ResPath::GetCommon("stamp_20"), kW / 2, kH / 2, 6)->SetVisible(false);
}

void OperateActSecretKeyNumRender::OnFlush() {
  const SecretKeyNumTile* t = GetDataAs<SecretKeyNumTile>();
  if (!t || !digits_) return;
  // The number is the tile's own index; the data supplies only the state. It is set before the
  // loop so that the greying reaches this number's digits. State 0 is grey, state 1 stamped, any
  // other neither.
  digits_->SetNumber(index);
  for (const auto& d : digits_->GetDigits()) d->SetGrey(t->state == 0);
  ShowNode(*this, "img_stamp", t->state == 1);
}

void OperateActSecretKeyLineAwardRender::CreateChild() {
  SetContentSize({kW, kH});
  cell_ = OneCell(this, "line_cell", kW / 2, kH / 2, 0.7);
  auto stamp = Image(this, "img_stamp", ResPath::GetCommon("stamp_20"), kW / 2, kH / 2, 8);
  stamp->SetScale(0.7);
  stamp->SetVisible(false);
}

void OperateActSecretKeyLineAwardRender::OnFlush() {
  const SecretKeyLineAward* a = GetDataAs<SecretKeyLineAward>();
  if (!a) return;
  // The item is set on the first flush that has data; later flushes refresh only the stamp.
  if (!filled_ && cell_) {
    cell_->SetData(Wrap(a->award));
    filled_ = true;
  }
  ShowNode(*this, "img_stamp", a->state == 1);
}

std::string SecretKeyEvtRender::StateText(int state) {
  // Entries count from 1, so state 0 reads entry 1; a state without an entry gives an empty text.
  return Language::Get("OperateActivity", "SecretKeyTreasureState", state + 1).value_or(std::string());
}

void SecretKeyEvtRender::CreateChild() {
  SetContentSize({kW, kH});
  Label(this, "txt_str", 18, 8, kH / 2, {0, 0.5});
  Label(this, "txt_state", 18, kW - 8, kH / 2, {1, 0.5});
}

void SecretKeyEvtRender::OnFlush() {
  const SecretKeyState::Event* e = GetDataAs<SecretKeyState::Event>();
  if (!e) return;
  SetText(*this, "txt_str", e->str);
  SetText(*this, "txt_state", StateText(e->state));
}

SecretKeySecretAwardRender::~SecretKeySecretAwardRender() {
  for (auto& c : cells_) DropCell(c);
  cells_.clear();
  if (container_) container_->RemoveFromParent();
  container_.reset();
}

void SecretKeySecretAwardRender::CreateChild() {
  SetContentSize({kW, kH});
  Label(this, "txt_str", 18, 8, kH - 16, {0, 0.5});
  Label(this, "txt_state", 18, kW - 8, kH - 16, {1, 0.5});
  CreateCellsContainer();
}

void SecretKeySecretAwardRender::CreateCellsContainer() {
  if (container_) return;
  container_ = engine::MakeRef<engine::Layout>();
  container_->SetName("layout_awards");
  // Anchored at its bottom centre, so the strip stays centred in the row when SetAwardCells
  // changes its width.
  container_->SetAnchorPoint({0.5, 0});
  container_->SetPosition({kW / 2, 4});
  AddChild(container_.get(), 3);
}

void SecretKeySecretAwardRender::SetAwardCells(const std::vector<GiveGiftItem>& list) {
  if (list.empty() || !container_) return;
  // Cells are reused: going from 5 awards to 3 drops the last two and refills the rest, while a
  // longer list adds only the missing ones.
  while (cells_.size() > list.size()) {
    DropCell(cells_.back());
    cells_.pop_back();
  }
  while (cells_.size() < list.size()) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("award_" + std::to_string(cells_.size() + 1));
    container_->AddChild(cell.get(), 1);
    cells_.push_back(cell);
  }
  const double n = static_cast<double>(list.size());
  // One gap fewer than cells: 3 awards take three widths and two gaps, and the third cell starts
  // after two widths and two gaps. The list is not empty here, so the width is at least one cell.
  container_->SetContentSize({kCellW * n + kCellGap * (n - 1), kCellW});
  for (std::size_t i = 0; i < list.size(); ++i) {
    cells_[i]->SetPosition(static_cast<double>(i) * (kCellW + kCellGap), 0);
    cells_[i]->SetData(Wrap(list[i]));
  }
}

void SecretKeySecretAwardRender::OnFlush() {
  const SecretKeySecretAward* a = GetDataAs<SecretKeySecretAward>();
  if (!a) return;
  SetText(*this, "txt_str", a->str);
  SetText(*this, "txt_state", SecretKeyEvtRender::StateText(a->state));
  SetAwardCells(a->awards);
}

// ---- Ten-time explore tier ----

std::optional<double> TenTimeExplGiveRender::StillNeeded(const TenTimeExploreTier& t) {
  // A unit of 0 or less counts nothing explored rather than dividing by it.
  const double have = t.explore_unit > 0 ? static_cast<double>(t.explore_cnt) / t.explore_unit : 0;
  // With 250 explored, a unit of 100 and a need of 5, have is 2.5 and 2.5 is still needed; at 500
  // nothing is, and the result is empty.
  const double need = t.need_cnt - have;
  if (!(need > 0)) return std::nullopt;
  return need;
}

void TenTimeExplGiveRender::CreateChild() {
  RowBg(*this, kW, kH);
  awards_ = std::make_unique<ListView>();
  // The y offset centres the one-cell-high list in the row.
  awards_->Create(this, 20, (kH - BaseCell::kSize) / 2, 320, BaseCell::kSize,
                  MakeRenderFactory<OperateGiveGiftAwarRender>(), ListView::Direction::Horizontal, 10);
  awards_->SetItemsInterval(2);
  if (awards_->GetView()) awards_->GetView()->SetName("award_list");
  need_bar_ = DigitBar(this, "need_bar", ResPath::GetCommonPath("num_100_"), kW - 200, kH / 2);
  need_bar_->SetSpace(-2);
  auto desc = engine::MakeRef<engine::RichText>();
  desc->SetName("rich_desc");
  desc->SetAnchorPoint({0, 0.5});
  desc->SetPosition({20, kH - 16});
  AddChild(desc.get(), 2);
  Label(this, "txt_need", 18, kW - 70, 16);
  Btn(this, "btn_fetch", kW - 70, kH / 2, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_fetch"), [this](engine::Node*) { OnClaim(); });
  Image(this, "img_reached", ResPath::GetCommon("stamp_20"), kW - 70, kH / 2, 4)->SetVisible(false);
}

void TenTimeExplGiveRender::OnFlush() {
  const TenTimeExploreTier* t = GetDataAs<TenTimeExploreTier>();
  if (!t) return;
  std::vector<ItemDataWrapper> items;
  for (const GiveGiftItem& g : t->awards) items.push_back(Wrap(g));
  if (awards_) awards_->SetDataList(items);
  // The bar shows the tier's full need, cut to a whole number; txt_need below shows what is left
  // of it.
  if (need_bar_) need_bar_->SetNumber(static_cast<std::int64_t>(t->need_cnt));
  // State 1 enables the button, state 2 swaps it for the stamp, and any other state leaves it
  // visible but disabled.
  ShowNode(*this, "img_reached", t->state == 2);
  ShowNode(*this, "btn_fetch", t->state != 2);
  EnableNode(*this, "btn_fetch", t->state == 1);
  const std::optional<double> need = StillNeeded(*t);
  SetText(*this, "txt_need", need ? FormatText(Language::Text("OperateActivity", "NeedCntStr"), NumText(*need)) : "");
  if (auto* desc = Child<engine::RichText>(*this, "rich_desc"))
    RichTextUtil::ParseRichText(desc, t->desc, 20, COLOR3B::DEEP_ORANGE);
}

void TenTimeExplGiveRender::OnClaim() {
  // Claims by the tier's idx from the data, not by the row's position, so the order of the rows
  // doesn't matter. Without data nothing is sent.
  if (const TenTimeExploreTier* t = GetDataAs<TenTimeExploreTier>()) Claim(ID::TEN_TIME_EXPLORE_GIVE, t->idx);
}
