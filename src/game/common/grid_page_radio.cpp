/*
 * Keeps a row of dots in step with a paged grid, in both directions. A page change in the grid
 * reaches the callback set by Create, which redraws the dots and then calls the owner's handler; a
 * tap on a dot asks the grid to change page. Refresh does all the drawing, from the grid's current
 * page count and page index, so no page number is stored here. The grid and the parent are plain
 * pointers that must outlive this object.
 */
#include "game/common/grid_page_radio.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/common/xui.h"

namespace {
constexpr const char* kDotOff = "res/xui/common/page_dot_normal.png";
constexpr const char* kDotOn = "res/xui/common/page_dot_select.png";
}  // namespace

GridPageRadio::~GridPageRadio() {
  // The grid's callback captures `this`, so it has to go before the object does.
  if (grid_) grid_->SetPageChangeCallBack(nullptr);
  for (auto& dot : dots_) dot->RemoveFromParent();
}

void GridPageRadio::Create(engine::Node* parent, BaseGrid* grid, BaseGrid::PageCallBack on_page) {
  parent_ = parent;
  grid_ = grid;
  on_page_ = std::move(on_page);
  if (grid_) {
    grid_->SetPageChangeCallBack([this](BaseGrid* g, int page) {
      Refresh();
      if (on_page_) on_page_(g, page);
    });
  }
  Refresh();
}

engine::ImageView* GridPageRadio::GetDot(int page) const {
  if (page < 1 || page > static_cast<int>(dots_.size())) return nullptr;
  return dots_[static_cast<std::size_t>(page - 1)].get();
}

int GridPageRadio::GetLitPage() const { return grid_ ? grid_->GetCurPageIndex() : 0; }

void GridPageRadio::Refresh() {
  if (!parent_ || !grid_) return;
  const int pages = grid_->GetPageCount();
  // Dots come and go at the end only, so the page number each remaining dot captured stays right.
  while (static_cast<int>(dots_.size()) > pages) {
    dots_.back()->RemoveFromParent();
    dots_.pop_back();
  }
  const std::string prefix = grid_->GetGridName().empty() ? "grid" : grid_->GetGridName();
  while (static_cast<int>(dots_.size()) < pages) {
    const int page = static_cast<int>(dots_.size()) + 1;
    auto dot = engine::ImageView::Create(kDotOff);
    dot->SetContentSize({kDotSize, kDotSize});
    dot->SetAnchorPoint({0.5, 0.5});
    dot->SetName(prefix + "_page_" + std::to_string(page));
    dot->SetTouchEnabled(true);
    XUI::AddClickEventListener(dot.get(), [this, page](engine::Node*) {
      if (grid_) grid_->ChangeToPage(page);
    });
    parent_->AddChild(dot);
    dots_.push_back(dot);
  }
  const engine::Size box = parent_->GetContentSize();
  // Many pages squeeze the dots into the holder's width.
  const double step = std::min(kDotSize + kDotSpacing, box.width / std::max(pages, 1));
  const double size = std::min(kDotSize, step - 2);
  const double width = (pages - 1) * step + size;
  for (int i = 0; i < pages; ++i) {
    engine::ImageView* dot = dots_[static_cast<std::size_t>(i)].get();
    dot->SetPosition((box.width - width) / 2 + size / 2 + i * step, box.height / 2);
    dot->LoadTexture(i + 1 == grid_->GetCurPageIndex() ? kDotOn : kDotOff);
    dot->SetContentSize({size, size});
  }
}
