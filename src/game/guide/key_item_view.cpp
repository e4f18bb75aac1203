/*
 * Offers one bag item on a card that counts down and then uses it. SetData stores the item and
 * opens the window; OpenCallBack slides it in and starts listening for bag changes, and OnFlush
 * draws the item and starts the countdown. A tap goes through OnClickEquip, which sends the use
 * request, while HandClose only drops the item from GuideCtrl. Both end in EquipClose, which
 * slides the card out and reports to GuideCtrl.
 */
#include "game/guide/key_item_view.h"

#include <string>

#include "config/named_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_tip_calls.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/view_name.h"
#include "game/guide/guide_ctrl.h"

namespace {
constexpr double kCardWidth = 230;
constexpr double kCardHeight = 288;
}  // namespace

int KeyItemView::CountdownOf(int item_id) {
  // A missing table, a missing row and a value that does not read as an int all end in the
  // default.
  TablePtr doc = NamedTables::Get("ClientItemAutoUseTimeCfg");
  if (!doc || !doc->is_object()) return kDefaultCountdown;
  auto it = doc->find(std::to_string(item_id));
  if (it == doc->end()) return kDefaultCountdown;
  return NumberAs<int>(*it, "ClientItemAutoUseTimeCfg").value_or(kDefaultCountdown);
}

KeyItemView::KeyItemView() : KeyCardView(ViewName::KeyItem, kRecord) {}

void KeyItemView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  MakeCell("layout_quick_use_item", "ph_use_cell");
  BindAction(GetNode("btn_use"));
  BindAction(GetNode("img_use_bg"));
  BindHandClose(GetNode("btn_use_close"));
}

void KeyItemView::SetData(const ItemDataWrapper& item) {
  item_ = item;
  has_item_ = true;
  // The card object is reused, so the flag left by the previous item must be cleared or
  // OnClickEquip would send nothing for this one. A slide-out begun for that item is stopped
  // before the window opens again.
  is_clicked_ = false;
  StopSlideOut();
  Open();
  Flush();
}

void KeyItemView::OpenCallBack() {
  const double w = ScreenWidth();
  // Both points have x = w - 300, since 230 + 70 = 300, so they differ only in y: 288 and 368.
  SlideIn({w - kCardWidth - 70, kCardHeight}, {w - 300, 368});
  // One subscription is kept however often this runs; CloseCallBack empties it, so the next
  // opening binds again.
  if (!bag_binding_.get())
    bag_binding_ = ScopedBinding(
        GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) { OnBagChange(c); }));
}

void KeyItemView::ShowIndexCallBack(int tab) { Flush(tab); }

void KeyItemView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (!has_item_) return;
  ItemConfigPtr cfg = ItemData::Config(item_.item_id);
  if (!cfg) return;
  if (cell_) cell_->SetData(item_);
  if (auto* name = GetNode<engine::Text>("use_name")) {
    name->SetString(cfg->name);
    const COLOR3B c = Str2C3b(ItemColourText(cfg->color));
    name->SetTextColor({c.r, c.g, c.b});
  }
  StartCountdown(CountdownOf(item_.item_id), EquipTip::HANDLE_USE, "btn_use");
}

void KeyItemView::OnBagChange(const BagItemChange& change) {
  // The match is by series, not item id, so a change to another stack of the same item leaves the
  // card alone.
  if (!change.series || !item_.series || !(*change.series == *item_.series)) return;
  if (change.change_type == ITEM_CHANGE_TYPE::DEL) {
    EquipClose();
    return;
  }
  // The copy is refreshed because OnClickEquip sends item_.num: if the stack falls from 5 to 3,
  // the request must name 3.
  if (change.change_type != ITEM_CHANGE_TYPE::CHANGE || !ItemData::Instance) return;
  if (ItemPtr now = ItemData::Instance->GetItemInBagBySeries(*change.series)) {
    item_ = *now;
    if (cell_) cell_->SetData(item_);
  }
}

void KeyItemView::OnClickEquip() {
  // Close also leads here, so this can run more than once for one item. Only the first run sends
  // the request.
  if (!is_clicked_) {
    is_clicked_ = true;
    if (BagCtrl::Instance) BagCtrl::Instance->SendUseItemByItem(item_, 0, item_.num);
    if (GuideCtrl::Instance) GuideCtrl::Instance->RemoveUseItem(item_);
  }
  EquipClose();
}

void KeyItemView::HandClose() {
  if (GuideCtrl::Instance) GuideCtrl::Instance->RemoveUseItem(item_);
  EquipClose();
}

void KeyItemView::EquipClose() {
  // Stopped before the slide, so the countdown cannot run out while the card is leaving.
  timer_.Cancel();
  SlideOut([] {
    if (GuideCtrl::Instance) GuideCtrl::Instance->KeyItemViewCloseCallBack();
  });
}

void KeyItemView::Close() { OnClickEquip(); }

void KeyItemView::CloseCallBack() {
  timer_.Cancel();
  bag_binding_ = ScopedBinding();
}

void KeyItemView::ReleaseCallBack() {
  timer_.Cancel();
  bag_binding_ = ScopedBinding();
  ReleaseCell();
}
