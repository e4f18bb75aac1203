/*
 * Advertises one shop good and leads to its page in the shop. SetData turns the good into an item
 * for the cell and opens the card; a tap opens the shop window and slides the card out. The close
 * button takes a detour: it fires the remind event, which comes back through OnRemind and closes
 * the card. That subscription is made at first load and lasts until release.
 */
#include "game/guide/key_mo_hun_mi_bao_view.h"

#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/mohunmibao_event.h"

namespace {
constexpr double kCardWidth = 268;
constexpr double kCardHeight = 300;
}  // namespace

KeyMoHunMiBaoView::KeyMoHunMiBaoView() : KeyCardView(ViewName::KeyMoHunMiBaoView, kRecord) {}

void KeyMoHunMiBaoView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  MakeCell("layout_mohunmibao_item", "ph_mohunmibao_cell", "MohunMiBao");
  BindAction(GetNode("btn_go"));
  BindAction(GetNode("bg"));
  BindHandClose(GetNode("btn_mohunmibao_close"));
  remind_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(MoHunMiBaoEvent::MoHunMiBaoRimind, [this](int flag) { OnRemind(flag); }));
}

void KeyMoHunMiBaoView::SetData(const MoHunMiBaoGood& good, int position) {
  position_ = position;
  // Starts from an empty item so that no other field keeps a value from the previous good.
  item_ = ItemDataWrapper{};
  item_.item_id = good.cfg.addItem.id;
  item_.num = good.cfg.addItem.count;
  item_.is_bind = good.cfg.addItem.bind;
  is_clicked_ = false;
  StopSlideOut();
  Open();
  Flush();
}

void KeyMoHunMiBaoView::OpenCallBack() {
  const double w = ScreenWidth();
  // As 268 + 70 = 338, x is the same in both points and only y differs, 300 against 365.
  SlideIn({w - kCardWidth - 70, kCardHeight}, {w - 338, 365});
}

void KeyMoHunMiBaoView::ShowIndexCallBack(int tab) { Flush(tab); }

void KeyMoHunMiBaoView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (cell_) cell_->SetData(item_);
}

void KeyMoHunMiBaoView::OnClickEquip() {
  // Only the first tap opens the shop. Positions 1 to 4 give page 1, and position 5 gives (5 - 1)
  // / 4 + 1 = 2.
  if (!is_clicked_) {
    is_clicked_ = true;
    // Four goods a page; a position below 1 is the first page.
    const int page = position_ >= 1 ? (position_ - 1) / kGoodsPerPage + 1 : 1;
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MoHunMiBaoView, page);
  }
  EquipClose();
}

void KeyMoHunMiBaoView::HandClose() { GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoRimind, 0); }

void KeyMoHunMiBaoView::EquipClose() { SlideOut({}); }

// The subscription outlives a closed window, hence the IsOpen test. A flag other than 0 does not
// close the card.
void KeyMoHunMiBaoView::OnRemind(int flag) {
  if (flag == 0 && IsOpen()) EquipClose();
}

void KeyMoHunMiBaoView::ReleaseCallBack() {
  remind_binding_ = ScopedBinding();
  ReleaseCell();
}
