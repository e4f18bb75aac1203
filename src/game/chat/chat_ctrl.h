#pragma once
#include <memory>

#include "game/chat/chat_filter.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ChatCtrl : public BaseController, public Singleton<ChatCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChatCtrl]:Attempt to create singleton twice!";

 private:
  // The word filter lives with chat; role names are checked through it too.
  std::unique_ptr<ChatFilter> filter_ = std::make_unique<ChatFilter>();
};
