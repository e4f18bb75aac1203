#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "game/chat/chat_data.h"
#include "game/chat/chat_filter.h"
#include "game/chat/chat_record_mgr.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ChatCtrl : public BaseController, public Singleton<ChatCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChatCtrl]:Attempt to create singleton twice!";

  ChatData& Data() { return *data_; }

  // Empty content floats the chat's "nothing to send" text; a channel whose rule the role
  // does not meet (ChatData::ExamineChannelRule) sends nothing.
  void SendChannelChat(int channel, std::string_view content, int content_type = CHAT_CONTENT_TYPE::TEXT);
  // Appends a system-channel message (at the server time when none is given) and announces it.
  void AddSystemMsg(std::string_view text, std::optional<double> time = std::nullopt);
  // Stores the record on its channel and announces it (CHAT_CHANGE).
  void AddChannelMsg(ChatMsgInfo record);

 private:
  std::unique_ptr<ChatData> data_ = std::make_unique<ChatData>();
  // The word filter lives with chat; role names are checked through it too.
  std::unique_ptr<ChatFilter> filter_ = std::make_unique<ChatFilter>();
  // The voice messages of the run.
  std::unique_ptr<ChatRecordMgr> record_mgr_ = std::make_unique<ChatRecordMgr>();
};
