/*
 * Shows one message at a time in a node tree that Init builds once and keeps hidden. A message
 * event fills the text, centres it and restarts the countdown; a timer then calls FlushTime until
 * the count runs out and the tip hides. Without a text layer nothing is built or bound.
 */
#include "game/mainui/mainui_role_top_tips.h"

#include <cmath>

#include "core/render_unit.h"
#include "game/events/chat_msg_info.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_view.h"

namespace {
constexpr double kBgH = 30;
}  // namespace

void MainuiRoleTopTips::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  engine::Layout* text_layer = root ? root->TextLayout() : nullptr;
  if (!text_layer) return;
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  layout_ = engine::Layout::Create();
  layout_->SetName("role_top_tips");
  layout_->SetAnchorPoint({0, 0});
  layout_->SetContentSize({bgW, kBgH});
  layout_->SetPosition(std::floor((w - VIEW_BORDER_RECT.r) / 2) - bgW / 2, h - 180);
  text_layer->AddChild(layout_, 10);
  bg_ = engine::ImageView::Create(ResPath::GetCommon("txt_bg_2"));
  bg_->SetScale9Enabled(true);
  bg_->SetContentSize({bgW, kBgH});
  bg_->SetAnchorPoint({0, 0.5});
  bg_->SetPosition(0, 0);
  layout_->AddChild(bg_, 0);
  text_ = engine::RichText::Create();
  text_->SetName("role_top_tips_text");
  text_->SetWrapWidth(400);
  text_->SetAnchorPoint({0, 0.5});
  layout_->AddChild(text_, 1);
  layout_->SetVisible(false);
  Bind(MainUIEventType::RoleTopMessasge, [this](const ChatMsgInfo& m) { OnUpdataRoleTopMessage(m); });
}

void MainuiRoleTopTips::DeleteMe() {
  timer_.Cancel();
  if (layout_) layout_->RemoveFromParent();
  layout_ = nullptr;
  bg_ = nullptr;
  text_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiRoleTopTips::OnUpdataRoleTopMessage(const ChatMsgInfo& message) {
  if (!layout_) return;
  layout_->SetVisible(true);
  // The server's own tip: its colour and link markup is rendered, as every other tip display does.
  RichTextUtil::ParseRichText(text_.get(), message.content, 20);
  // The width is known only after the text is parsed. A text 150 wide starts at 105 - 75 = 30; one
  // wider than the 210 background sticks out equally on both sides.
  text_->SetPosition(bgW / 2 - text_->GetLaidOutSize().width / 2, -2);
  cdTime = kShowTicks;
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
}

// The count is tested before it is lowered: from 3, three ticks bring it to 0 and the fourth hides
// the tip and stops the timer.
void MainuiRoleTopTips::FlushTime() {
  if (cdTime <= 0) {
    timer_.Cancel();
    if (layout_) layout_->SetVisible(false);
    return;
  }
  --cdTime;
}
