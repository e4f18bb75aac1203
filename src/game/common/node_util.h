#pragma once
// Null-safe touches of a window's or a row's nodes by pointer or by name: a missing window,
// node or wrong node type does nothing, since a layout may lack what a page asks for.
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/xui_base_view.h"

namespace node_util {

inline void Show(engine::Node* n, bool on) {
  if (n) n->SetVisible(on);
}

// An unchanged text is not laid out again (countdowns re-set theirs every second).
inline void SetText(engine::Text* t, const std::string& text) {
  if (t && t->GetString() != text) t->SetString(text);
}
inline void SetText(engine::Node* n, const std::string& text) { SetText(dynamic_cast<engine::Text*>(n), text); }

// A window's layout nodes by name.
template <class T = engine::Node>
T* Node(XuiBaseView* view, std::string_view name) {
  return view ? view->GetNode<T>(name) : nullptr;
}
inline void Show(XuiBaseView* view, std::string_view name, bool on) { Show(Node(view, name), on); }
inline void Show(XuiBaseView& view, std::string_view name, bool on) { Show(&view, name, on); }
inline void SetText(XuiBaseView* view, std::string_view name, const std::string& text) {
  SetText(Node<engine::Text>(view, name), text);
}
inline void SetText(XuiBaseView& view, std::string_view name, const std::string& text) { SetText(&view, name, text); }

// A row's own children by name (direct children only).
template <class T = engine::Node>
T* Child(const engine::Node& row, std::string_view name) {
  return dynamic_cast<T*>(row.GetChildByName(name));
}
inline void SetText(const engine::Node& row, std::string_view name, const std::string& text) {
  SetText(Child<engine::Text>(row, name), text);
}
inline void ShowNode(const engine::Node& row, std::string_view name, bool on) { Show(row.GetChildByName(name), on); }
inline void EnableNode(const engine::Node& row, std::string_view name, bool on) {
  if (auto* b = Child<engine::Button>(row, name)) {
    b->SetEnabled(on);
    b->SetBright(on);
  }
}
// Anywhere below the row.
inline void Show(const engine::Node& row, std::string_view name, bool on) { Show(row.FindDescendantByName(name), on); }

}  // namespace node_util
