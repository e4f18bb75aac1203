#pragma once
// A list of cells as the tutorial sees it: the list itself where a step frames the whole list,
// and for a step by index the named part of the cell at that place in the list (the whole cell
// when no part is named).
#include <string>
#include <utility>

#include "game/common/client_common_button_dic.h"
#include "game/common/list_view.h"

class ListGuide : public GuideElement {
 public:
  explicit ListGuide(ListView* list, std::string part = {}) : list_(list), part_(std::move(part)) {}
  engine::Node* GetView() override { return list_ ? list_->GetView() : nullptr; }
  engine::Node* GetGuideNodeByIndex(int i) override { return GetGuideView(i); }
  engine::Node* GetGuideView(int i) override {
    BaseRender* cell = list_ ? list_->GetItemAt(i) : nullptr;
    if (!cell || part_.empty()) return cell;
    return cell->FindDescendantByName(part_);
  }

 private:
  ListView* list_;
  std::string part_;
};
