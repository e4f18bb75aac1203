#pragma once
// A page of the pet window that draws into the window's own layout: node lookups find nothing
// while the page is not set up on a window.
#include <string>
#include <string_view>

#include "engine/text.h"
#include "game/common/tab_page.h"
#include "game/common/xui_base_view.h"

class PetWindowPage : public TabPage {
 protected:
  engine::Node* Find(std::string_view name) const { return view ? view->GetNode(name) : nullptr; }
  void SetText(std::string_view name, const std::string& text) const {
    if (auto* t = view ? view->GetNode<engine::Text>(name) : nullptr) t->SetString(text);
  }
  void Show(std::string_view name, bool on) const {
    if (engine::Node* n = Find(name)) n->SetVisible(on);
  }
  XuiBaseView* view = nullptr;
};
