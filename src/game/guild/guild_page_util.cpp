/*
 * Helpers that build and fill the nodes of guild windows. The Add functions create a named node
 * under a parent and hand it back, while SetRich and OnClick look a node up by name in a view and
 * do nothing when the view or node is missing.
 */
#include "game/guild/guild_page_util.h"

#include <algorithm>

#include "game/common/rich_text_util.h"
#include "game/common/titled_button.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"

namespace guild_ui {

// The label starts empty, so the caller sets its text through the returned reference.
engine::RefPtr<engine::Text> AddText(engine::Node* parent, const char* name, double x, double y, int size) {
  auto t = engine::Text::Create("", size);
  t->SetName(name);
  t->SetPosition(x, y);
  parent->AddChild(t, 1);
  return t;
}

engine::RefPtr<engine::RichText> AddRichText(engine::Node* parent, const char* name, engine::Size size, double x,
                                             double y, int z) {
  auto t = engine::RichText::Create();
  t->SetName(name);
  t->SetContentSize(size);
  // With the anchor at the middle, x and y give the centre of the box, not a corner.
  t->SetAnchorPoint({0.5, 0.5});
  t->SetPosition(x, y);
  parent->AddChild(t, z);
  return t;
}

engine::RefPtr<engine::Button> AddButton(engine::Node* parent, const char* name, double x, double y,
                                         const std::string& title) {
  return MakeTitledButton(parent, name, x, y, title, 110);
}

void SetRich(XuiBaseView* view, std::string_view name, const std::string& text, double size, COLOR3B colour) {
  if (auto* r = view ? view->GetNode<engine::RichText>(name) : nullptr)
    RichTextUtil::ParseRichText(r, text, size, colour);
}

void OnClick(XuiBaseView* view, std::string_view name, std::function<void()> fn) {
  // The callback moves into the listener, so whatever it captures must still be valid when a click
  // comes.
  if (engine::Node* n = view ? view->GetNode(name) : nullptr)
    XUI::AddClickEventListener(n, [fn = std::move(fn)](engine::Node*) { fn(); });
}

// True means the player has already been told, and the caller should stop there.
bool RefuseOnCrossServer() {
  if (!Globals().IS_ON_CROSSSERVER) return false;
  SysMsgCtrl::Float(Language::Text("Common", "OnCrossServerTip"));
  return true;
}

// Braces are swapped one for one on a copy, so "{a}" becomes "(a)" and the length stays the same.
std::string PlayerText(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '{', '(');
  std::replace(out.begin(), out.end(), '}', ')');
  return out;
}

}  // namespace guild_ui
