#pragma once
#include <memory>

#include "game/chat/chat_filter.h"
#include "game/common/base_controller.h"

class ChatCtrl : public BaseController {
 public:
  ChatCtrl();
  ~ChatCtrl() override;

  static ChatCtrl* Instance;

 private:
  // The word filter lives with chat; role names are checked through it too.
  std::unique_ptr<ChatFilter> filter_ = std::make_unique<ChatFilter>();
};
