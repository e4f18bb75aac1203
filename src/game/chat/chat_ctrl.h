#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/chat/chat_data.h"
#include "game/chat/chat_filter.h"
#include "game/chat/chat_record_mgr.h"
#include "game/common/base_controller.h"
#include "game/common/alert.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class Alert;
class AddBlacklistView;
class BlacklistView;
class ChannelSelectView;
class ChatFaceView;
class ChatItemView;
class ChatTrumpetView;
class ChatView;
namespace engine {
class EditBox;
}
class SCChannelChatAck;
class SCSystemTipsMsg;
class SCPrivateChat;
class SCSurplusHornCount;
class SCVipFaceBroadcast;
class SCPrivateChatVipLvIss;
class SCMonsterNearBroadcast;

namespace ChatEventType {
// The chat window's refresh, with its flush key ("all", "speaker", "horn_count", ...).
inline constexpr EventId<std::string> VIEW_FLUSH{"CHAT_VIEW_FLUSH"};
}  // namespace ChatEventType

class ChatCtrl : public BaseController, public Singleton<ChatCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChatCtrl]:Attempt to create singleton twice!";

  ChatCtrl();
  ~ChatCtrl() override;

  ChatData& Data() { return *data_; }

  // Empty content floats the chat's "nothing to send" text; a channel whose rule the role
  // does not meet (ChatData::ExamineChannelRule) sends nothing. True when the line went out.
  bool SendChannelChat(int channel, std::string_view content, int content_type = CHAT_CONTENT_TYPE::TEXT);
  // Echoes the line locally, then sends it; true when it went out.
  bool SendPrivateChatMsg(std::int64_t role_id, std::string_view role_name, std::string_view content,
                          int content_type = CHAT_CONTENT_TYPE::TEXT);
  static void SendVipFaceReq(int face_id);

  // Appends a system-channel message (at the server time when none is given) and announces it.
  void AddSystemMsg(std::string_view text, std::optional<double> time = std::nullopt);
  void AddGuildInfo(std::string_view text, std::optional<double> time = std::nullopt);
  void AddHelpBtnInfo(const ChatHelpRequest& help);
  // Stores the record on its channel and announces it (CHAT_CHANGE).
  void AddChannelMsg(ChatMsgInfo record);

  // Asks to chat privately with the role: the level gate, the 300 s limit on changing partner
  // below its VIP grade, and for a stranger the friend alert.
  void AddPrivateRequset(std::string_view role_name);
  void CheckPrivateChatTip();

  // Other players' text as the client keeps it: a face of 01-32, an item link whose fields
  // read and whose item is known (named and coloured from its config) and a position of a
  // listed scene stay links; every other brace becomes a parenthesis.
  static std::string KeepKnownLinks(std::string_view text);

 private:
  void OnChannelChat(const SCChannelChatAck& msg);
  void OnSystemMsg(const SCSystemTipsMsg& msg);
  void OnPrivateChat(const SCPrivateChat& msg);
  void OnSurplusHornCount(const SCSurplusHornCount& msg);
  void OnVipFaceBroadcast(const SCVipFaceBroadcast& msg);
  void OnPrivateChatVipLv(const SCPrivateChatVipLvIss& msg);
  void OnMonsterNearBroadcast(const SCMonsterNearBroadcast& msg);

  void SendSingleChat(std::int64_t role_id, std::string_view role_name, std::string_view content, int content_type);
  void AddMyPrivate(std::string_view target, std::string_view content);
  // The telemetry push and the two partner reports of a sent line, in that order.
  void ReportChat(int upload_channel, std::string_view content, std::string_view target_name, std::int64_t target_id);
  void AddNotice(int channel, std::string_view text, std::optional<double> time);
  void FlushView(std::string_view key);
  std::string Filtered(std::string_view text) const;

  // The word filter comes first, the model after it.
  std::unique_ptr<ChatFilter> filter_ = std::make_unique<ChatFilter>();
  std::unique_ptr<ChatData> data_ = std::make_unique<ChatData>();
  // The voice messages of the run.
  std::unique_ptr<ChatRecordMgr> record_mgr_ = std::make_unique<ChatRecordMgr>();
  std::string private_role_name_;
  double private_char_limit_time_ = 0;
  ViewPtr<Alert> friend_alert_;
  ViewPtr<ChatView> view_;

  // ---- Pickers, horn windows and blacklist windows ----
 public:
  void OpenFace();
  void CloseFace();
  void OpenItem();
  void CloseItem();
  // Whether the chat window's horn pop-up is showing.
  bool IsTransmitOpen() const;
  // The chat window's private tab at that conversation (from 1, 0 for none).
  void OpenPrivate(int index);
  // The horn pop-up's box while it shows, else the chat window's input; null when neither is
  // built.
  engine::EditBox* GetEditTextByCurPanel();
  // The horn input window's box; null until it is built.
  engine::EditBox* GetTrumpet();
  void FlushTrumpt();
  // The item tip's "put in chat": the link's name into the current box and the link into the
  // line's item list, within the item limit.
  void InsertItemLink(const ItemDataWrapper& item);
  void OpenTransmitPopView(int type);
  // The horn sends the server takes no request for yet: logged, nothing sent.
  void SendCurrentTransmit(int item_index, std::string_view text, int speaker_type);
  void SendTransmitUseGold(std::string_view text);
  void SendCrossTransmitUseGold(std::string_view text);
  ChannelSelectView* GetChannelSelectView() const { return channel_select_.get(); }
  void OpenBlacklistView();
  void OpenAddBlacklistView();
  void SendAddBlackReq(std::int64_t role_id);
  void SendDeleteBlackReq(std::int64_t role_id);

 private:
  ViewPtr<ChatFaceView> face_view_;
  ViewPtr<ChatItemView> item_view_;
  ViewPtr<ChannelSelectView> channel_select_;
  ViewPtr<ChatTrumpetView> trumpet_view_;
  ViewPtr<BlacklistView> blacklist_view_;
  ViewPtr<AddBlacklistView> add_blacklist_view_;
};
