#include "game/chat/chat_ctrl.h"

#include <string>

#include "chat.pb.h"
#include "game/common/language.h"
#include "game/events/main_ui_event_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"

static_assert(CHAT_CONTENT_TYPE::TEXT == CSChatReq::TEXT && CHAT_CONTENT_TYPE::AUDIO == CSChatReq::AUDIO);

void ChatCtrl::SendChannelChat(int channel, std::string_view content, int content_type) {
  if (content.empty()) {
    SysMsgCtrl::Float(Language::Text("Chat", "NilContent"));
    return;
  }
  if (!ChatData::ExamineChannelRule(channel, content_type)) return;
  auto& req = NewProtocol<CSChatReq>();
  req.set_channel_type(channel);
  req.set_content(std::string(content));
  req.set_content_type(static_cast<CSChatReq::ContentType>(content_type));
  SendProtocol(req);
}

void ChatCtrl::AddSystemMsg(std::string_view text, std::optional<double> time) {
  ChatMsgInfo record = ChatData::CreateMsgInfo();
  record.channel_type = CHANNEL_TYPE::SYSTEM;
  record.content = std::string(text);
  record.send_time = time ? *time : TimeCtrl::ServerNow();
  AddChannelMsg(std::move(record));
}

void ChatCtrl::AddChannelMsg(ChatMsgInfo record) {
  const ChatMsgInfo& stored = data_->AddChannelMsg(std::move(record));
  Fire(MainUIEventType::CHAT_CHANGE, ChatMsgInfo(stored));
}
