/*
 * Builds a small bubble from a stretched background and a centred text, and switches its pulse on
 * and off. It starts hidden, SetSayContent fits it to its text, and once DeleteMe has released the
 * nodes the other calls have no effect.
 */
#include "game/chat/chat_tips2.h"

#include "game/common/common_action.h"
#include "game/common/res_path.h"

namespace {
constexpr double kFontSize = 20;
constexpr double kMargin = 12;
}  // namespace

ChatTips2::ChatTips2() {
  root_ = engine::Layout::Create();
  root_->SetAnchorPoint({0.5, 0});
  bg_ = engine::ImageView::Create(ResPath::GetCommon("chat_tips_bg"));
  bg_->SetScale9Enabled(true);
  bg_->SetAnchorPoint({0, 0});
  root_->AddChild(bg_);
  text_ = engine::Text::Create("", kFontSize);
  text_->SetAnchorPoint({0.5, 0.5});
  root_->AddChild(text_, 1);
  root_->SetVisible(false);
}

void ChatTips2::SetSayContent(const std::string& text) {
  if (!text_) return;
  text_->SetString(text);
  const engine::Size s = text_->GetContentSize();
  // A text of 100 by 20 gives a box of 124 by 44, with the text centred at 62, 22.
  const engine::Size box{s.width + 2 * kMargin, s.height + 2 * kMargin};
  root_->SetContentSize(box);
  bg_->SetContentSize(box);
  text_->SetPosition(box.width / 2, box.height / 2);
}

const std::string& ChatTips2::GetSayContent() const {
  static const std::string kEmpty;
  return text_ ? text_->GetString() : kEmpty;
}

void ChatTips2::StartPlay() {
  if (!root_ || playing_) return;
  playing_ = true;
  root_->SetVisible(true);
  CommonAction::ShowScaleAction(root_.get(), 1.1, 0.5);
}

void ChatTips2::StopPlay() {
  if (!root_) return;
  playing_ = false;
  root_->StopAllActions();
  // The pulse can be cut off at any scale, so the size is put back for the next start.
  root_->SetScale(1);
  root_->SetVisible(false);
}

void ChatTips2::DeleteMe() {
  if (!root_) return;
  root_->StopAllActions();
  root_->RemoveFromParent();
  root_ = nullptr;
  bg_ = nullptr;
  text_ = nullptr;
  playing_ = false;
}
