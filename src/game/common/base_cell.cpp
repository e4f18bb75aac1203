/*
 * Draws one item as a square of stacked images: background, quality frame, icon, bind lock and
 * count. CreateChild builds the fixed layers once, and OnFlush then fits them to the current item,
 * hiding what an empty cell does not need. The upgrade flag and the shen effect are made only when
 * first switched on, and lie above the rest.
 */
#include "game/common/base_cell.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

std::string ItemIconPath(int id) { return "res/xui/item/" + std::to_string(id) + ".png"; }

BaseCell::BaseCell() { SetContentSize({kSize, kSize}); }

engine::RefPtr<engine::ImageView> BaseCell::MakeImage(const std::string& path, const std::string& name, int z) {
  auto img = engine::ImageView::Create();
  // Scale-9 with the size set up front makes a picture fill the cell whatever its own size.
  // Callers that need a smaller one, like the lock, resize it afterwards.
  img->SetScale9Enabled(true);
  img->SetContentSize(GetContentSize());
  img->LoadTexture(path);
  img->SetName(name);
  img->SetAnchorPoint({0.5, 0.5});
  img->SetPosition(GetContentSize().width / 2, GetContentSize().height / 2);
  AddChild(img, z);
  return img;
}

void BaseCell::CreateChild() {
  bg_ = MakeImage("res/xui/common/cell_100.png", "cell_bg", 0);
  quality_ = MakeImage("", "cell_quality", 1);
  icon_ = MakeImage("", "cell_icon", 2);
  bind_ = MakeImage("res/xui/common/lock.png", "cell_bind", 3);
  bind_->SetContentSize({20, 20});
  bind_->SetPosition(12, 12);
  count_ = engine::Text::Create("", 18);
  count_->SetName("cell_count");
  count_->SetAnchorPoint({1, 0});
  count_->SetPosition(GetContentSize().width - 4, 2);
  count_->EnableOutline({0, 0, 0}, 1);
  AddChild(count_, 4);
  // Fills the new layers at once from the item the cell already holds, if there is one.
  OnFlush();
}

// The item is copied into the std::any, so the caller's own may go away afterwards.
void BaseCell::SetData(const ItemDataWrapper& item) { BaseRender::SetData(std::any(item)); }

void BaseCell::OnFlush() {
  const ItemDataWrapper* item = GetItem();
  // An item id of 0 or below counts as empty, just like no item at all.
  const bool has = item && item->item_id > 0;
  // The item's table entry decides first, then the icon sent with the item, then the id itself: id
  // 1001 with no entry and icon 0 shows res/xui/item/1001.png.
  const int icon = !has ? 0 : item->stdItem ? item->stdItem->icon : item->icon ? item->icon : item->item_id;
  // A cell flushed with the same picture keeps it: most flushes change only the count.
  auto show = [](engine::ImageView& img, std::string path) {
    if (img.GetPath() != path) img.LoadTexture(std::move(path));
  };
  show(*icon_, has ? ItemIconPath(icon) : "");
  icon_->SetVisible(has);
  // A server's quality may be any number: the sum is taken wide and kept in range.
  const auto frame = static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{ItemBgQualityOffset} + (has ? item->quality : 0), 0, std::numeric_limits<int>::max()));
  show(*quality_, has ? ItemIconPath(frame) : "");
  quality_->SetVisible(has);
  // A single item shows no number; the count appears from 2 up.
  count_->SetString(has && item->num > 1 ? std::to_string(item->num) : "");
  bind_->SetVisible(has && item->is_bind != 0);
}

void BaseCell::SetUpFlagIconVisible(bool on) {
  // Build comes first because the layers must exist before one is added or changed. Switching off
  // a flag that was never made creates nothing.
  Build();
  if (!up_flag_) {
    if (!on) return;
    up_flag_ = MakeImage("res/xui/common/up_flag.png", "cell_up_flag", 5);
    up_flag_->SetContentSize({24, 28});
    up_flag_->SetPosition(GetContentSize().width - 14, GetContentSize().height - 16);
  }
  up_flag_->SetVisible(on);
}

void BaseCell::SetCellBg(std::string image) {
  Build();
  bg_->LoadTexture(std::move(image));
}

void BaseCell::SetShenEffect(bool on, double size) {
  Build();
  if (!shen_) {
    if (!on) return;
    shen_ = MakeImage("res/xui/common/shen_effect.png", "cell_shen_effect", 6);
  }
  // A size of 0 or less means the cell's own width. The size is applied on each call, so a later
  // call can change it.
  const double s = size > 0 ? size : GetContentSize().width;
  shen_->SetContentSize({s, s});
  shen_->SetVisible(on);
}

// Pairs cells and items by index. With 5 cells and 3 items the last two are cleared and hidden;
// with 3 cells and 5 items the last two items are not shown. A null cell still uses up its index,
// so the item at that place is skipped.
void ShowItemsInCells(std::span<const engine::RefPtr<BaseCell>> cells, const std::vector<ItemDataWrapper>& items) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    BaseCell* cell = cells[i].get();
    if (!cell) continue;
    if (i < items.size()) {
      cell->SetData(items[i]);
      cell->SetVisible(true);
    } else {
      cell->ClearData();
      cell->SetVisible(false);
    }
  }
}
