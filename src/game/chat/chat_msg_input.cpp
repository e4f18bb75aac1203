#include "game/chat/chat_msg_input.h"

#include <string>

#include "agent/agent_adapter.h"
#include "engine/platform/utf8.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_limit_cfg.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/language.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "core/stage_consts.h"
#include "game/bag/bag_data.h"
#include "game/completebag/complete_bag_ctrl.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/time/time_ctrl.h"

namespace {
struct ChatMsgInputStatics {
  bool Is_Open_Send_CD = false;
  std::int64_t private_role_id = 0;
  std::string private_role_name;
};

constexpr std::string_view kGm = "/gm";
constexpr std::string_view kCmd = "/cmd";

// "/gm type:text": the type between the first blank and the first ':' after it; a line
// without both sends nothing.
void SendGmLine(std::string_view line) {
  std::string_view rest = line.substr(kGm.size());
  const std::size_t blank = rest.find(' ');
  if (blank == std::string_view::npos) return;
  rest.remove_prefix(blank);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  const std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return;
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->SendGmCommand(rest.substr(0, colon), rest.substr(colon + 1));
}

// The developer's switches; outside a development build they are swallowed.
bool RouteDevCommand(std::string_view line) {
  if (line != "@qpx" && line != "@kf" && line != "@finishDown" && line != "@hs") return false;
  if (!Globals().IS_DEBUG) return true;
  if (line == "@qpx") {
    if (ChatData::Instance) ChatData::Instance->SetMosterRealNameState(!ChatData::Instance->GetMosterRealNameState());
  } else if (line == "@kf") {
    Globals().IS_ON_CROSSSERVER = !Globals().IS_ON_CROSSSERVER;
    GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceStateChange);
  } else if (line == "@finishDown") {
    if (CompleteBagCtrl::Instance) CompleteBagCtrl::Instance->SendFinishDownload();
  } else if (BagData::Instance) {
    BagData::Instance->isGmAutoRecord = true;
  }
  return true;
}

}  // namespace

bool& ChatMsgInput::Is_Open_Send_CD() { return Globals().Slot<ChatMsgInputStatics>().Is_Open_Send_CD; }

bool ChatMsgInput::RouteCommandLine(std::string_view line) {
  if (line.starts_with(kGm)) {
    SendGmLine(line);
    return true;
  }
  if (line.size() >= kCmd.size() && line.starts_with(kCmd)) {
    const std::size_t blank = line.find(' ');
    if (blank != std::string_view::npos && ClientCmdCtrl::Instance)
      ClientCmdCtrl::Instance->Cmd(line.substr(blank + 1));
    return true;
  }
  return RouteDevCommand(line);
}

int ChatMsgInput::TextLimit(int channel) {
  AgentAdapter* agent = AgentAdapter::Current();
  std::optional<std::map<int, int>> limits = GetTextLimitCfg(agent ? agent->GetSpid() : std::string());
  if (!limits) return CHAT_EDIT_MAX;
  auto it = limits->find(channel);
  return it == limits->end() ? CHAT_EDIT_MAX : it->second;
}

ChatMsgInput::SendResult ChatMsgInput::SendTextMsg(int channel, std::string_view line, std::string_view private_name) {
  const int limit = TextLimit(channel);
  if (engine::utf8::Length(line) > static_cast<std::size_t>(limit)) {
    SysMsgCtrl::Float(FormatText(Language::Text("Chat", "ContentToLong"), limit));
    if (ChatData::Instance) ChatData::Instance->ClearInput();
    return SendResult::Cleared;
  }
  if (RouteCommandLine(line)) {
    if (ChatData::Instance) ChatData::Instance->ClearInput();
    return SendResult::Cleared;
  }
  ChatCtrl* ctrl = ChatCtrl::Instance;
  if (!ctrl) return SendResult::Refused;
  ChatData& data = ctrl->Data();
  if (channel == CHANNEL_TYPE::PRIVATE) {
    if (private_name.empty()) {
      SysMsgCtrl::Float(Language::Text("Chat", "CorrentObj"));
      return SendResult::Refused;
    }
  } else {
    if (!data.GetChannel(channel) || data.GetChannelCdEndTime(channel) > Status::NowTime) return SendResult::Refused;
    if (channel == CHANNEL_TYPE::SYSTEM) {
      SysMsgCtrl::Float(Language::Text("Chat", "NoChatChannel"));
      data.ClearInput();
      return SendResult::Cleared;
    }
  }
  if (line.empty()) {
    SysMsgCtrl::Float(Language::Text("Chat", "NilContent"));
    return SendResult::Refused;
  }
  if (line.size() >= static_cast<std::size_t>(COMMON_CONSTS::MAX_CHAT_MSG_LEN)) {
    SysMsgCtrl::Float(FormatText(Language::Text("Chat", "ContentToLong"), ""));
    return SendResult::Refused;
  }
  if (!data.ExamineEditText(line, 0)) return SendResult::Refused;
  const std::string text = data.FormattingMsg(line, CHAT_CONTENT_TYPE::TEXT);
  if (text.empty()) {
    SysMsgCtrl::Float(Language::Text("Chat", "NilContent"));
    return SendResult::Refused;
  }
  const bool sent = channel == CHANNEL_TYPE::PRIVATE
                        ? ctrl->SendPrivateChatMsg(0, private_name, text, CHAT_CONTENT_TYPE::TEXT)
                        : ctrl->SendChannelChat(channel, text, CHAT_CONTENT_TYPE::TEXT);
  if (!sent) return SendResult::Refused;
  data.ClearInput();
  if (!Is_Open_Send_CD()) data.SetChannelCdEndTime(channel);
  if (TimeCtrl::Instance) TimeCtrl::Instance->SendTimeReq();
  return SendResult::Sent;
}

void ChatMsgInput::SetPrivateTarget(std::int64_t role_id, std::string_view name) {
  ChatMsgInputStatics& s = Globals().Slot<ChatMsgInputStatics>();
  s.private_role_id = role_id;
  s.private_role_name = std::string(name);
}

std::int64_t ChatMsgInput::PrivateRoleId() { return Globals().Slot<ChatMsgInputStatics>().private_role_id; }

const std::string& ChatMsgInput::PrivateRoleName() { return Globals().Slot<ChatMsgInputStatics>().private_role_name; }
