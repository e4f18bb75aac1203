#pragma once
// The chat messages the client holds, per channel and in the combined list of every channel
// but the horn, the recent partners, the private conversations, the horns left, the link
// tables of the line being typed and the checks every sender makes before sending.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text.h"
#include "game/events/chat_msg_info.h"
#include "game/common/common_struct.h"
#include "game/society/society_data.h"
#include "runtime/singleton_slot.h"

using ChatMsgPtr = std::shared_ptr<ChatMsgInfo>;

// One channel's messages, oldest first, and the player's own cool-down on it.
struct ChatChannel {
  double cd_end_time = 0;  // client time
  bool is_pingbi = false;
  int unread_num = 0;
  std::deque<ChatMsgPtr> msg_list;
};

struct ChatPrivateObj {
  std::int64_t role_id = 0;
  std::string username;
  int sex = 0;
  int camp = 0;
  int prof = 0;
  int level = 0;
  int vip_level = 0;
  int authority_type = 0;
  int unread_num = 0;
  std::deque<ChatMsgPtr> msg_list;
};

class ChatData : public Singleton<ChatData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChatData]:Attempt to create singleton twice!";
  // Each list keeps this many of its latest messages.
  static constexpr std::size_t kMaxListSize = MAX_CHANNEL_MSG_NUM;
  // Kinds of link in the typed line.
  static constexpr int kPoint = 1;
  static constexpr int kItem = 2;
  static constexpr int kFace = 3;

  ChatData();

  // A record with every field zero or empty.
  static ChatMsgInfo CreateMsgInfo() { return {}; }
  static ChatPrivateObj CreatePrivateObj() { return {}; }
  // Whether the main role may send this kind of content on the channel: the web API's level and
  // VIP limits (voice: its own, level 300 and VIP 6 without them), passed by game masters and
  // the ignore switch. A refusal floats the level (and VIP) asked for.
  static bool ExamineChannelRule(int channel, int content_type = CHAT_CONTENT_TYPE::TEXT);
  // {level, VIP grade} a channel asks for on today's open-server day.
  static std::pair<int, int> GetChatLimitLevelByChannel(int channel);
  static std::pair<int, int> GetAudioLimitLevelByChannel(int channel);

  int GetMsgId() { return ++msg_id_inc_; }
  // Gives the record the next message id and stores it on its channel (only in the combined
  // list for a channel without a record, never there for the horn); answers the stored copy.
  const ChatMsgInfo& AddChannelMsg(ChatMsgInfo record);
  ChatChannel* GetChannel(int channel);
  bool IsPingBiChannel(int channel) const;

  // Empty for a channel without messages.
  const std::deque<ChatMsgPtr>& GetChannelList(int channel) const;
  const std::deque<ChatMsgPtr>& GetAllList() const { return GetChannelList(CHANNEL_TYPE::ALL); }
  // Role ids of the latest senders, latest first, each once.
  const std::vector<std::int64_t>& GetRecentPartners() const { return recent_; }
  // Names of a channel's partners, newest first, at most 15; a name keeps its place.
  void AddNearChatRole(const std::string& name, int channel);
  const std::vector<std::string>& GetChatRoleList(int channel) const;

  double GetChannelCdEndTime(int channel) const;
  // Starts the cool-down (the time table's seconds, 0 from its VIP grade); its end, or nothing
  // for a channel without a record.
  std::optional<double> SetChannelCdEndTime(int channel);
  bool GetChannelCdIsEnd(int channel) const;
  void ClearChannelInfo(int channel);

  void AddPrivateObj(std::int64_t role_id, const ChatPrivateObj& record);
  const std::vector<std::int64_t>& GetPrivateObjList() const { return private_obj_list_; }
  std::size_t GetPrivateObjCount() const { return private_obj_list_.size(); }
  ChatPrivateObj* GetPrivateObjByRoleId(std::int64_t role_id);
  // Position from 1, 0 when absent.
  int GetPrivateIndex(std::int64_t role_id) const;
  // The conversation at a position from 1; nothing outside the list.
  ChatPrivateObj* GetPrivateObjByIndex(int index);
  void RemovePrivateObjByIndex(int index);
  void AddPrivateMsg(std::int64_t role_id, ChatMsgInfo record);

  const std::vector<ChatMsgPtr>& GetPrivateUnreadList() const { return private_unread_list_; }
  void AddPrivateUnreadMsg(ChatMsgPtr record) { private_unread_list_.push_back(std::move(record)); }
  void RemPrivateUnreadMsg(std::int64_t role_id);

  // Keeps the latest 10.
  void AddTransmitInfo(const ChatMsgInfo& record);
  std::optional<ChatMsgInfo> PopTransmit();

  void SetSurplusHorn(int count) { surplus_horn_ = count; }
  int GetSurplusHorn() const { return surplus_horn_; }
  void SetMosterRealNameState(bool on) { show_moster_real_name_ = on; }
  bool GetMosterRealNameState() const { return show_moster_real_name_; }

  // Links of the typed line, each the whole markup, in order of insertion.
  void InsertFaceTab(std::string_view nn);
  // Nothing for an item without a config.
  void InsertItemTab(const ItemDataWrapper& item);
  void InsertPointTab(std::string_view scene_name, int x, int y, int scene_id);
  void ClearInput();
  const std::vector<std::string>& Tab(int kind) const;
  // Number of links of the kind the text shows by their tokens; drops position and face
  // entries whose token is gone or out of order.
  int ExamineListByEditText(std::string_view text, int kind);
  // Whether the links respect the limits; adding 1 to 3 judges one more of that kind, 0 a line
  // about to be sent. Each refused kind floats its text.
  bool ExamineEditText(std::string_view text, int adding);
  // The length guard of the chat and name boxes, on "return" only: a text of more than `limit`
  // characters is cut to it with one note; then an open horn input window is refreshed.
  static void ExamineEditTextNum(engine::EditBox* box, std::size_t limit, engine::EditBox::Event event);
  // The line as it goes out: typed braces as parentheses, trimmed, tokens as links.
  std::string FormattingMsg(std::string_view text, int content_type) const;
  std::string CheckFaceAndItem(std::string_view text) const;
  // "{i;ff;x}" -> {"i", "ff", "x"}.
  static std::vector<std::string> GetSplitData(std::string_view link);
  // The link of an item record: "{i;RRGGBB;NAME;FIELDS}"; nothing without a config.
  static std::optional<std::string> MakeItemLink(const ItemDataWrapper& item);

  // While true the channels' level and VIP requirements do not apply.
  bool is_ignore_limit = false;
  // Seconds left of the help request's cool-down (the chat window counts it).
  int help_btn_cd = 0;

  // The friends model's blacklist (empty without one), and whether a name is on it.
  static const std::vector<SocietyRole>& GetBlacklist();
  static bool InBlacklist(std::string_view name);

 private:
  void Append(ChatChannel& channel, const ChatMsgPtr& record);

  int msg_id_inc_ = 0;
  std::map<int, ChatChannel> channels_;
  std::vector<std::int64_t> recent_;
  std::map<int, std::vector<std::string>> chat_role_list_;
  std::vector<std::int64_t> private_obj_list_;
  std::map<std::int64_t, ChatPrivateObj> private_obj_map_;
  std::vector<ChatMsgPtr> private_unread_list_;
  std::deque<ChatMsgInfo> transmit_msg_list_;
  int surplus_horn_ = 0;
  bool show_moster_real_name_ = false;
  std::vector<std::string> face_tab_;
  std::vector<std::string> item_tab_;
  std::vector<std::string> point_tab_;
};
