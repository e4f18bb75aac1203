#include "game/chat/chat_data.h"

#include <algorithm>

#include "game/common/game_vo_manager.h"
#include "runtime/script_globals.h"

namespace {
void Keep(std::deque<ChatMsgInfo>& list, const ChatMsgInfo& record) {
  list.push_back(record);
  if (list.size() > ChatData::kMaxListSize) list.pop_front();
}

std::int64_t OwnRoleId() { return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().role_id : 0; }
}  // namespace

ChatData::ChatData() : is_ignore_limit(Globals().IS_DEBUG) {}

const ChatMsgInfo& ChatData::AddChannelMsg(ChatMsgInfo record) {
  record.msg_id = next_msg_id_++;
  std::deque<ChatMsgInfo>& list = channels_[record.channel_type];
  Keep(list, record);
  if (record.channel_type != CHANNEL_TYPE::SPEAKER) Keep(all_, record);
  if (!record.username.empty() && record.from_uid != 0 && record.from_uid != OwnRoleId()) {
    std::erase(recent_, record.from_uid);
    recent_.insert(recent_.begin(), record.from_uid);
  }
  return list.back();
}

const std::deque<ChatMsgInfo>& ChatData::GetChannelList(int channel) const {
  static const std::deque<ChatMsgInfo> kNone;
  auto it = channels_.find(channel);
  return it == channels_.end() ? kNone : it->second;
}
