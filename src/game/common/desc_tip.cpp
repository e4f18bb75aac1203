/*
 * Fills a pop-up whose text may be set before its widgets exist. SetContent stores both strings
 * and opens the view, and LoadCallBack builds the rich text on the first load. Both end in Apply,
 * which leaves out whatever is not there yet.
 */
#include "game/common/desc_tip.h"

#include <algorithm>

#include "engine/list_view.h"
#include "engine/text.h"
#include "game/common/rich_text_util.h"

DescTip::DescTip() {
  is_async_load = false;
  is_modal = true;
  is_any_click_close = true;
  zorder = kZOrder;
  config_tab = {XuiConfigEntry{"desc_tip_ui_cfg", 1, {0}}};
}

void DescTip::SetContent(std::string text, std::string title) {
  content_ = std::move(text);
  title_ = std::move(title);
  Open();
  Apply();
}

void DescTip::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times == 1) {
    if (auto* pane = GetNode<engine::ScrollView>("scroll_desc")) {
      rich_ = engine::RichText::Create();
      rich_->SetName("rich_desc");
      rich_->SetAnchorPoint({0, 1});
      rich_->SetWrapWidth(pane->GetContentSize().width);
      pane->AddToContainer(rich_, 1);
    }
  }
  Apply();
}

void DescTip::Apply() {
  if (!GetRootNode()) return;
  if (auto* title = GetNode<engine::Text>("txt_desc_title")) title->SetString(title_);
  auto* pane = GetNode<engine::ScrollView>("scroll_desc");
  engine::RichText* rich = rich_.get();
  if (!pane || !rich) return;
  RichTextUtil::ParseRichText(rich, content_, 20);
  // A long text scrolls; a short one sits at the top of the pane.
  const engine::Size size = rich->GetLaidOutSize();
  const double pane_h = pane->GetContentSize().height;
  // The anchor is the text's top left corner, so y is its top edge. In a pane 300 high, a text of
  // 120 gets y 300 and an inner height of 300; a text of 500 gets 500 for both.
  rich->SetPosition(0, std::max(pane_h, size.height));
  pane->SetInnerContainerSize({pane->GetContentSize().width, std::max(pane_h, size.height)});
  pane->JumpToTop();
}
