/*
 * Builds a bubble from a root, a background and a text, and lays it out anew whenever the text
 * changes.
 */
#include "game/mainui/chat_tips.h"

#include <algorithm>
#include <utility>

ChatTips::ChatTips(bool fit_text, double margin, std::string bg_path, engine::Rect insets, bool nine_slice)
    : fit_text_(fit_text), margin_(std::max(0.0, margin)) {
  root_ = engine::Layout::Create();
  root_->SetAnchorPoint({0, 0});
  bg_ = engine::ImageView::Create(std::move(bg_path));
  bg_->SetAnchorPoint({0, 0});
  bg_->SetScale9Enabled(nine_slice);
  bg_->SetCapInsets(insets);
  root_->AddChild(bg_, 0, "chat_tips_bg");
  text_ = engine::Text::Create("", kFontSize);
  root_->AddChild(text_, 1, "chat_tips_text");
  Fit();
}

void ChatTips::SetSayContent(const std::string& text) {
  text_->SetString(text);
  Fit();
}

// With fit_text, a 100 by 20 text and margin 10 give a 120 by 40 bubble with the text placed at
// (60, 20). Otherwise the root keeps its size and only the background and text follow it. A
// negative margin was raised to 0 in the constructor.
void ChatTips::Fit() {
  const engine::Size text = text_->GetLaidOutSize();
  engine::Size size =
      fit_text_ ? engine::Size{text.width + 2 * margin_, text.height + 2 * margin_} : root_->GetContentSize();
  root_->SetContentSize(size);
  bg_->SetContentSize(size);
  text_->SetPosition(size.width / 2, size.height / 2);
}
