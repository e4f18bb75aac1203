/*
 * Lists the bag's stacks marked for quick use and sends the use requests for one row or for all of
 * them. Showing the window or a bag change leads to a flush, and each flush reads the list anew
 * from the bag. The row button uses the item its row was given, while the button for all reads the
 * bag once more at the click. Once the bag reports no quick-use item, the change callback closes
 * the window.
 */
#include "game/tips/bag_quick_use_view.h"

#include <vector>

#include "audio/audio_manager.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/xui.h"
#include "game/tips/tips_bag_bridge.h"
#include "game/tips/way_row.h"

namespace {

constexpr double kCellSpace = 5;

// The bag's quick-use stacks in grid order.
std::vector<ItemDataWrapper> QuickUseItems() {
  std::vector<ItemDataWrapper> out;
  if (!ItemData::Instance) return out;
  // Empty cells and stacks without a configuration are passed over.
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList())
    if (item && item->stdItem && item->stdItem->choose_use == 1) out.push_back(*item);
  return out;
}

void UseWhole(const ItemDataWrapper& item) {
  // The series is what names the stack in the request, so an item without one cannot be used.
  if (!item.series) return;
  TipsBagBridge::SendUseItem(*item.series, 0, item.num, item.stdItem ? item.stdItem->need_gold : 0);
}

}  // namespace

void QuickUseRender::CreateChild() {
  // A row without a width is laid out as 420 by 100: the button's centre is then at x 350, and its
  // 110 width reaches from 295 to 405.
  const engine::Size size = GetContentSize().width > 0 ? GetContentSize() : engine::Size{420, 100};
  SizeRowCell(*this, size);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->SetAnchorPoint({0.5, 0.5});
  cell_->SetPosition(60, size.height / 2);
  AddChild(cell_, 2);
  name_ = engine::Text::Create();
  name_->SetName("label_name");
  name_->SetFontSize(22);
  name_->SetAnchorPoint({0, 0.5});
  name_->SetPosition(125, size.height / 2);
  AddChild(name_, 2);
  use_ = engine::Button::Create();
  use_->SetName("btn_use");
  use_->LoadTextures("res/xui/common/btn_105.png");
  use_->SetScale9Enabled(true);
  use_->SetContentSize({110, 48});
  use_->SetAnchorPoint({0.5, 0.5});
  use_->SetPosition(size.width - 70, size.height / 2);
  use_->SetTitleText(Language::Get("Tip", "ItemTipAction", 1).value_or(""));
  use_->SetTitleFontSize(20);
  AddChild(use_, 2);
  XUI::AddClickEventListener(use_.get(), [this](engine::Node*) { OnClickUseHandler(); });
}

void QuickUseRender::OnFlush() {
  const ItemDataWrapper* item = GetDataAs<ItemDataWrapper>();
  if (!item) return;
  cell_->SetData(*item);
  // A missing configuration or a colour outside the table falls back to white.
  const COLOR3B c =
      item->stdItem ? ITEM_COLOR.Find(static_cast<int>(item->stdItem->color)).value_or(COLOR3B::WHITE) : COLOR3B::WHITE;
  name_->SetString(item->stdItem ? item->stdItem->name : "");
  name_->SetTextColor({c.r, c.g, c.b});
}

void QuickUseRender::OnClickUseHandler() {
  if (const ItemDataWrapper* item = GetDataAs<ItemDataWrapper>()) UseWhole(*item);
}

BagQuickUseView::BagQuickUseView() {
  is_modal = true;
  config_tab = {XuiConfigEntry{"role_ui_cfg", 11, {0}}};
}

BagQuickUseView::~BagQuickUseView() = default;

void BagQuickUseView::LoadCallBack(int, int loaded_times) {
  // A repeated load must not build a second list or bind the button again.
  if (loaded_times > 1) return;
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_quick_use_list");
  const std::optional<XuiPlaceholder> item_ph = GetPlaceholder("ph_quick_use_item");
  if (ph && GetRootNode()) {
    // Without the item placeholder the rows take the same 420 by 100 that QuickUseRender falls
    // back to.
    const engine::Size cell{item_ph ? item_ph->w : 420, item_ph ? item_ph->h : 100};
    quick_use_list = std::make_unique<ListView>();
    quick_use_list->Create(
        GetRootNode(), ph->x, ph->y, ph->w, ph->h,
        [cell] {
          // The size is set before the list receives the row, because CreateChild places its parts
          // by it. It is captured by value, so the factory does not depend on this function's
          // locals.
          auto r = engine::MakeRef<QuickUseRender>();
          r->SetContentSize(cell);
          return engine::RefPtr<BaseRender>(r);
        },
        ListView::Direction::Vertical, 10);
    quick_use_list->GetView()->SetName("list_quick_use");
    quick_use_list->SetItemsInterval(kCellSpace);
  }
  if (engine::Node* all = GetNode("btn_all_use"))
    XUI::AddClickEventListener(all, [this](engine::Node*) { OnClickAllUseHandler(); });
}

void BagQuickUseView::ShowIndexCallBack(int) { Flush(); }

void BagQuickUseView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Registered once; it stays after the window closes.
  if (!bag_token_.IsActive() && ItemData::Instance)
    bag_token_ =
        ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { ItemDataChangeCallback(); });
}

void BagQuickUseView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void BagQuickUseView::OnFlush(const nlohmann::json&, int) {
  if (quick_use_list) quick_use_list->SetDataList(QuickUseItems());
}

// The subscription outlives the window, so this also runs while it is closed; the IsOpen check
// keeps it from closing a window that is not open.
void BagQuickUseView::ItemDataChangeCallback() {
  if (ItemData::Instance && ItemData::Instance->GetIsHasQuickUseItem()) {
    Flush();
  } else if (IsOpen()) {
    Close();
  }
}

void BagQuickUseView::OnClickAllUseHandler() {
  // The loop walks its own vector of copies, so a bag that changes during the requests does not
  // disturb it.
  for (const ItemDataWrapper& item : QuickUseItems()) UseWhole(item);
  Close();
}

// OnFlush tests the list for null, so a flush after the release does nothing.
void BagQuickUseView::ReleaseCallBack() { quick_use_list.reset(); }
