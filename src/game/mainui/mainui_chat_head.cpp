/*
 * Builds the portrait that stands for one unread private message: a frame, the sender's avatar and
 * a glow stacked in one touchable layout. No click listener is set here, yet the destructor clears
 * one, since the view is open to its owner through GetView. After construction only the held
 * record and the avatar picture change.
 */
#include "game/mainui/mainui_chat_head.h"

#include "core/render_unit.h"
#include "game/common/avatar_manager.h"
#include "game/common/res_path.h"
#include "game/mainui/hud_centred.h"

namespace {
constexpr int kGlowEffect = 3046;
constexpr double kGlowFrame = 0.08;
}  // namespace

MainuiChatHead::MainuiChatHead() {
  view_ = engine::Layout::Create();
  view_->SetName("chat_head");
  view_->SetContentSize({kSize, kSize});
  view_->SetAnchorPoint({0.5, 0.5});
  view_->SetTouchEnabled(true);
  auto frame = Centred<engine::ImageView>(ResPath::GetCommon("cell_105"));
  frame->SetName("chat_head_frame");
  frame->SetPosition(kSize / 2, kSize / 2);
  view_->AddChild(frame, 0);
  avatar_ = Centred<engine::ImageView>();
  avatar_->SetName("chat_head_avatar");
  avatar_->SetPosition(kSize / 2, kSize / 2);
  avatar_->SetScale(0.96);
  view_->AddChild(avatar_, 1);
  effect_ = HandleRenderUnit::CreateEffect(std::to_string(kGlowEffect), view_.get(), 2, kGlowFrame);
  if (effect_) effect_->SetScale(1.2);
}

MainuiChatHead::~MainuiChatHead() {
  // The manager was handed the bare image pointer, so its update is cancelled while the image
  // still exists.
  if (AvatarManager::Instance && avatar_) AvatarManager::Instance->CancelUpdateAvatar(avatar_.get());
  if (view_) {
    view_->AddClickEventListener(nullptr);
    view_->RemoveFromParent();
  }
}

void MainuiChatHead::SetChatData(ChatMsgPtr record) {
  // Compares record pointers, not contents. A null record empties the held message, so GetRoleUid
  // gives 0, but the last picture stays on the image.
  if (record == chat_data) return;
  chat_data = std::move(record);
  // A chat line names no profession: the avatar manager's default stands in for a missing one.
  if (chat_data && AvatarManager::Instance)
    AvatarManager::Instance->UpdateAvatarImg(avatar_.get(), chat_data->from_uid, 0);
}
