#include "game/chat/chat_data.h"

#include <algorithm>
#include <string>

#include "agent/agent_adapter.h"
#include "game/chat/chat_limit_info.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
void Keep(std::deque<ChatMsgInfo>& list, const ChatMsgInfo& record) {
  list.push_back(record);
  if (list.size() > ChatData::kMaxListSize) list.pop_front();
}

std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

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

bool ChatData::ExamineChannelRule(int channel, int content_type) {
  const bool audio = content_type == CHAT_CONTENT_TYPE::AUDIO;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const AgentAdapter* agent = AgentAdapter::Current();
  const auto [level, vip] =
      audio ? ChatLimitInfo::GetAudioLimitLevelByChannel(channel, open_day)
            : ChatLimitInfo::GetChatLimitLevelByChannel(channel, open_day, agent ? agent->GetSpid() : std::string());
  if (Instance && Instance->is_ignore_limit) return true;
  if (GameVoManager::Instance && GameVoManager::Instance->GetMainRoleVo().GetIsGM()) return true;
  if (Attr(OBJ_ATTR::CREATURE_LEVEL) >= level) return true;
  std::string vip_clause;
  if (vip > 0) {
    if (Attr(OBJ_ATTR::ACTOR_VIP_GRADE) >= vip) return true;
    vip_clause = FormatText(Language::Text("Chat", "InPutdefTxt3"), vip);
  }
  SysMsgCtrl::Float(FormatText(Language::Text("Chat", audio ? "AudioDeficient" : "LevelDeficient"), level, vip_clause));
  return false;
}
