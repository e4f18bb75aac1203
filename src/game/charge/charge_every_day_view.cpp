/*
 * Draws the daily charge window from the stored record and the table, and turns a click into
 * either opening the charge platform or sending a claim. Opening the window asks the server for a
 * new record and draws the held one meanwhile; the answer fires ChargeEveryDayChange, which draws
 * again. Draw and OnClickBg both decide by StillNeeded, so the picture and the click agree. The
 * bars, cells and event binding last from LoadCallBack to ReleaseCallBack.
 */
#include "game/charge/charge_every_day_view.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_every_day_ctrl.h"
#include "game/charge/charge_every_day_event.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

namespace {

void Show(engine::Node* n, bool on) {
  if (n) n->SetVisible(on);
}

// Without a pane the handle is empty, which Draw and ReleaseCallBack test for.
engine::RefPtr<NumberBar> BarIn(engine::Node* pane) {
  if (!pane) return {};
  auto bar = NumberBar::Create();
  bar->SetRootPath(ResPath::GetCommonPath("num_100_"));
  // Centred in its pane whatever its digits.
  bar->SetGravity(NumberBarGravity::Center);
  bar->SetPosition(pane->GetContentSize().width / 2, pane->GetContentSize().height / 2);
  pane->AddChild(bar.get());
  return bar;
}

}  // namespace

ChargeEveryDayView::ChargeEveryDayView() : XuiBaseView(ViewName::ChargeEveryDay) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/charge.png"};
  config_tab = {XuiConfigEntry{"charge_ui_cfg", 3, {0}}};
}

ChargeEveryDayView::~ChargeEveryDayView() = default;

std::optional<std::int64_t> ChargeEveryDayView::StillNeeded(const ChargeEveryDayRecord& record) {
  const std::optional<std::int64_t> gold = ChargeEveryDayData::Gold(record.index);
  if (!gold) return std::nullopt;
  // For a target of 500, 200 charged leaves 300, and 600 charged gives -100, which is raised to 0.
  return std::max<std::int64_t>(0, *gold - record.goldNum);
}

// Here i is the position, from 1, among the cells that were built. If placeholder 2 is absent from
// the layout, GetCell(2) returns the cell named every_day_cell_3.
BaseCell* ChargeEveryDayView::GetCell(int i) const {
  return i >= 1 && static_cast<std::size_t>(i) <= cells_.size() ? cells_[static_cast<std::size_t>(i - 1)].get()
                                                                : nullptr;
}

void ChargeEveryDayView::LoadCallBack(int /*tab*/, int /*loaded_times*/) {
  need_bar_ = BarIn(GetNode("dayNumPane"));
  value_bar_ = BarIn(GetNode("haveGoldPane"));
  engine::Node* page = GetNode("layout_charge_every_day");
  // The page is part of the loop condition because the cells need it as parent; without it none
  // are created and Draw's loop has nothing to fill.
  for (int i = 1; i <= kCells && page; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_every_day_cell_" + std::to_string(i));
    // A layout may offer fewer than kCells places; a missing one is skipped and the later ones are
    // still used.
    if (!ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("every_day_cell_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    page->AddChild(cell.get(), 10);
    cells_.push_back(cell);
  }
  XUI::AddClickEventListener(GetNode("btn_bg"), [this](engine::Node*) { OnClickBg(); });
  XUI::AddClickEventListener(GetNode("btn_every_day_close"), [this](engine::Node*) { Close(); });
  // Drawn at once, so the claim follows the server's record within the frame.
  change_evt_ = ScopedBinding(GlobalEventSystem::Bind(ChargeEveryDayEvent::ChargeEveryDayChange, [this] { Draw(); }));
}

void ChargeEveryDayView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (ChargeEveryDayCtrl::Instance) ChargeEveryDayCtrl::Instance->SendGetDailyChargeData();
  // The record held so far, until the answer redraws it.
  Draw();
}

void ChargeEveryDayView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChargeEveryDayView::ReleaseCallBack() {
  // Unbound first, since the event's callback runs Draw, which uses the cells and bars released
  // below.
  change_evt_ = ScopedBinding();
  for (auto& c : cells_)
    if (c) c->RemoveFromParent();
  cells_.clear();
  // The pane holds the bar as a child, so it is detached as well as having its handle reset.
  if (need_bar_) need_bar_->RemoveFromParent();
  if (value_bar_) value_bar_->RemoveFromParent();
  need_bar_.reset();
  value_bar_.reset();
}

void ChargeEveryDayView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { Draw(); }

void ChargeEveryDayView::Draw() {
  // Opening, flushing and the event all lead here, so the loaded state is checked in this one
  // place.
  if (!IsLoaded()) return;
  // Before the first record all fields are 0. Index 0 matches no target, so both bars show 0 and
  // the award list is empty.
  const ChargeEveryDayRecord record =
      ChargeEveryDayData::Instance ? ChargeEveryDayData::Instance->GetChargeData().value_or(ChargeEveryDayRecord{})
                                   : ChargeEveryDayRecord{};
  const std::int64_t needed = StillNeeded(record).value_or(0);
  if (need_bar_) need_bar_->SetNumber(needed);
  if (value_bar_) value_bar_->SetNumber(ChargeEveryDayData::GiftValue(record.index).value_or(0));
  // Uses the same test as OnClickBg: one picture while diamonds are still needed, the other once
  // the amount is reached.
  if (auto* pic = GetNode<engine::ImageView>("img_recharge"))
    pic->LoadTexture(needed > 0 ? ResPath::GetCharge("bg_11") : ResPath::GetCommon("word_btn_3"));
  const std::vector<ItemDataWrapper> items =
      ItemData::AwardsToItems(ChargeEveryDayData::Awards(record.day, record.index));
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    // With 3 items and 5 cells, the first three are filled and shown and the other two cleared and
    // hidden. Items beyond the number of cells are not shown.
    const bool has = i < items.size();
    if (has) cells_[i]->SetData(items[i]);
    else cells_[i]->ClearData();
    cells_[i]->SetVisible(has);
  }
  const ChargeEveryDayData* data = ChargeEveryDayData::Instance;
  // Taking one target is not enough, it must be the last: with 4 targets, index 3 in the taken
  // state keeps the button, and index 4 in that state shows getPic instead. Without the data
  // object the button stays.
  const bool all_taken = data && record.index >= data->TargetCount() && record.state == ChargeEveryDayData::kTaken;
  Show(GetNode("getPic"), all_taken);
  Show(GetNode("btn_charge_every_day"), !all_taken);
}

void ChargeEveryDayView::OnClickBg() {
  const ChargeEveryDayRecord record =
      ChargeEveryDayData::Instance ? ChargeEveryDayData::Instance->GetChargeData().value_or(ChargeEveryDayRecord{})
                                   : ChargeEveryDayRecord{};
  // While diamonds are missing, the click leads to the charge platform and returns, so no claim
  // goes out with it.
  if (StillNeeded(record).value_or(0) > 0) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
    return;
  }
  // Nothing is marked as taken here; the window changes when the server pushes the next record.
  if (ChargeEveryDayCtrl::Instance) ChargeEveryDayCtrl::Instance->SendGetDailyChargeGift(record.index);
}
