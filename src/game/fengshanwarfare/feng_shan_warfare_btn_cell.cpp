#include "game/fengshanwarfare/feng_shan_warfare_btn_cell.h"

#include "engine/widgets.h"
#include "game/common/xui.h"

void FengShanWarfareBtnCell::OnFlush() {
  const std::string* text = GetDataAs<std::string>();
  if (!text) return;
  if (auto* t = FindNode<engine::Text>("btnName")) t->SetString(*text);
  OnSelectChange(IsSelect());
}

void FengShanWarfareBtnCell::OnSelectChange(bool selected) {
  if (engine::Node* bg = FindNode("selectBg")) bg->SetVisible(selected);
  if (auto* t = FindNode<engine::Text>("btnName"))
    t->SetTextColor(XuiParseColor(selected ? kSelected : kNormal).value_or(engine::Color3B{255, 255, 255}));
}
