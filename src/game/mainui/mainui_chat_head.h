#pragma once
// The unread private message's head beside the chat strip: the sender's avatar in a frame, with a
// looping glow. It stands for one unread message.
#include <cstdint>

#include "engine/anim_sprite.h"
#include "engine/widgets.h"
#include "game/chat/chat_data.h"

class MainuiChatHead {
 public:
  static constexpr double kSize = 70;
  MainuiChatHead();
  ~MainuiChatHead();
  MainuiChatHead(const MainuiChatHead&) = delete;
  MainuiChatHead& operator=(const MainuiChatHead&) = delete;

  // The sender of the held message; 0 without one.
  std::int64_t GetRoleUid() const { return chat_data ? chat_data->from_uid : 0; }
  // A new message loads its sender's avatar; the one already held changes nothing.
  void SetChatData(ChatMsgPtr record);
  const ChatMsgPtr& GetChatData() const { return chat_data; }
  engine::Layout* GetView() const { return view_.get(); }
  double GetWidth() const { return kSize; }
  engine::ImageView* GetAvatar() const { return avatar_.get(); }

 private:
  ChatMsgPtr chat_data;
  engine::RefPtr<engine::Layout> view_;
  engine::RefPtr<engine::ImageView> avatar_;
  engine::RefPtr<engine::AnimSprite> effect_;
};
