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

namespace {
struct ChatMsgInputStatics {
  bool Is_Open_Send_CD = false;
};

constexpr std::string_view kGm = "/gm";
constexpr std::string_view kCmd = "/cmd";

// "/gm type:text", the blank after "/gm" optional; a line without ':' is a type alone.
void SendGmLine(std::string_view line) {
  std::string_view rest = line.substr(kGm.size());
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  const std::size_t colon = rest.find(':');
  const std::string_view type = rest.substr(0, colon);
  const std::string_view text = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->SendGmCommand(type, text);
}

// Most characters one line may hold on the channel; nothing when no table says.
std::optional<int> TextLimit(int channel) {
  AgentAdapter* agent = AgentAdapter::Current();
  std::optional<std::map<int, int>> limits = GetTextLimitCfg(agent ? agent->GetSpid() : std::string());
  if (!limits) return std::nullopt;
  auto it = limits->find(channel);
  if (it == limits->end()) return std::nullopt;
  return it->second;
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
  return false;
}

void ChatMsgInput::SendTextMsg(int channel, std::string_view line) {
  if (std::optional<int> limit = TextLimit(channel);
      limit && engine::utf8::Length(line) > static_cast<std::size_t>(*limit)) {
    SysMsgCtrl::Float(FormatText(Language::Text("Chat", "ContentToLong"), *limit));
    return;
  }
  if (RouteCommandLine(line)) return;
  if (ChatCtrl::Instance) ChatCtrl::Instance->SendChannelChat(channel, line);
}
