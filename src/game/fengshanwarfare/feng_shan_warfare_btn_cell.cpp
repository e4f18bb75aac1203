/*
 * Draws one tab button from whatever data the cell holds, either a tab record or a plain text. A
 * flush writes the caption, then puts the selected look back through the selection hook, so a
 * refilled button keeps matching its current selection state.
 */
#include "game/fengshanwarfare/feng_shan_warfare_btn_cell.h"

#include "engine/widgets.h"
#include "game/common/xui.h"
#include "game/fengshanwarfare/feng_shan_warfare_ctrl.h"

void FengShanWarfareBtnCell::CreateChild() {
  BuildFromLayout();
  // Only some templates carry the dot: look it up quietly.
  if (engine::Node* dot = FindDescendantByName("readPosPic")) dot->SetVisible(false);
}

void FengShanWarfareBtnCell::OnFlush() {
  std::string text;
  if (const auto* tab = GetDataAs<FengShanWarfareTab>()) {
    text = tab->btnText;
    SetName("fsw_tab_" + std::to_string(tab->index));
    if (engine::Node* dot = FindDescendantByName("readPosPic"))
      dot->SetVisible((tab->index == 1 ? FengShanWarfareCtrl::CheackWinGiftTips()
                                       : FengShanWarfareCtrl::CheackPersonalGiftTips()) == 1);
  } else if (const auto* plain = GetDataAs<std::string>()) {
    text = *plain;
  } else {
    // Data of any other type leaves the button as it was last drawn.
    return;
  }
  if (auto* t = FindNode<engine::Text>("btnName")) t->SetString(text);
  if (engine::Node* bg = FindNode("selectBg")) bg->SetVisible(false);
  OnSelectChange(IsSelect());
}

void FengShanWarfareBtnCell::OnSelectChange(bool selected) {
  if (engine::Node* bg = FindNode("selectBg")) bg->SetVisible(selected);
  // White is used when the colour text does not parse, so the name stays drawn.
  if (auto* t = FindNode<engine::Text>("btnName"))
    t->SetTextColor(XuiParseColor(selected ? kSelected : kNormal).value_or(engine::Color3B{255, 255, 255}));
}
