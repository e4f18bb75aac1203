#pragma once
// The rows of chat message lists: the window's bubble row (ChatItemRender), the HUD strip's
// one-line row (ChatItemRender2) and the voice item both show voice messages with. A row is
// reused for other messages; it parses and lays out again only when its message number changes.
#include <array>
#include <cstdint>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/chat/chat_data.h"
#include "game/common/base_render.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"

class ArmSound;
class ChatListView;

// Placement of one bubble style (0 plain, 1-12 personalised).
struct ChatQiPaoPos {
  double qp_w = 0, qp_h = 0, qp_y = 0;
  double cont_x = 0, cont_y = 0;
  double r1 = 0, r2 = 0, r3 = 0, r4 = 0;  // nine-slice insets
  double render_h = 0;                    // extra height of the row after this one
};
inline constexpr int kMaxQiPaoStyle = 12;
// Row s is style s; a style out of range reads as the plain one.
const ChatQiPaoPos& PersonalizationPos(int style);

// The voice item: background, unread dot, speaker icon and the whole seconds. Showing a message
// lets the voice queue move on; a tap plays or stops it.
class ChatMsgItemRecord {
 public:
  explicit ChatMsgItemRecord(int show_type = 0);
  ChatMsgItemRecord(const ChatMsgItemRecord&) = delete;
  ChatMsgItemRecord& operator=(const ChatMsgItemRecord&) = delete;

  engine::Layout* GetView() const { return view_.get(); }
  const std::string& GetSoundName() const;
  void SetData(const ChatMsgPtr& message);
  // 0 own (speaker flipped), 1 another player's.
  void SetDirection(int d);
  void SetPosition(double x, double y);
  engine::ImageView* GetBg() const { return bg_.get(); }
  engine::ImageView* GetSpeaker() const { return speaker_.get(); }
  engine::ImageView* GetUnreadDot() const { return unread_.get(); }
  engine::Text* GetTimeText() const { return time_.get(); }
  // A playing message stops; any other plays now, ahead of the queue.
  void OnTap();

  static constexpr double kW = 89;
  static constexpr double kH = 24;

 private:
  void ShowSoundState(const ArmSound* sound);

  engine::RefPtr<engine::Layout> view_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::ImageView> unread_;
  engine::RefPtr<engine::ImageView> speaker_;
  engine::RefPtr<engine::Text> time_;
  ChatMsgPtr data_;
  int show_type_ = 0;
  int direction_ = 1;
  ScopedBinding on_play_;
  ScopedBinding on_stop_;
  ScopedBinding on_complete_;
};

// What both rows share: the list they tell about height changes, the message number laid out
// and how often they parsed.
class ChatMsgRender : public BaseRender {
 public:
  ChatMsgRender(ChatListView* owner, double width, double def_h);

  std::int64_t GetMsgId() const { return msg_id_; }
  // Drops the message (a window shift reuses the row): number 0, empty text, height 0.
  void ClearData();
  virtual void Clear();
  bool IsAudio() const;
  bool IsOwn() const;
  const ChatMsgPtr& Message() const { return message_; }
  int GetParseCount() const { return parse_count_; }
  double GetLayoutH() const { return layout_h_; }
  engine::RichText* GetContentText() const { return rich_content_.get(); }
  ChatMsgItemRecord* GetRecord() const { return record_.get(); }
  // The content line as the row writes it before parsing.
  virtual std::string ContentMarkup() const = 0;

 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
  virtual void ParseContent();
  virtual void UpdataLayout() = 0;
  virtual void UpDataChatRecordLayout() = 0;
  // Called on every flush with a message, changed or not.
  virtual void ApplyEveryFlush() {}
  virtual void OnNewMessage() {}
  void SetRowHeight(double h);
  engine::RichText* MakeRichText(const std::string& name);
  void ParseInto(engine::RichText* node, const std::string& text) const;
  std::string ShownContent() const;
  bool VipFlag() const;

  ChatListView* owner_ = nullptr;
  ChatMsgPtr message_;
  std::int64_t msg_id_ = 0;
  double layout_w_ = 0;
  double layout_h_ = 0;
  double max_text_w_ = 0;
  int parse_count_ = 0;
  engine::RefPtr<engine::RichText> rich_content_;
  std::unique_ptr<ChatMsgItemRecord> record_;
};

// The chat window's row: head, name line, VIP badge, channel icon and the bubble, on the right
// for the player's own lines and on the left for others.
class ChatItemRender : public ChatMsgRender {
 public:
  static constexpr double DefH = 80;
  ChatItemRender(ChatListView* owner, double width);
  ~ChatItemRender() override;

  void Clear() override;
  std::string ContentMarkup() const override;
  std::string NameMarkup() const;
  engine::RichText* GetNameText() const { return rich_name_.get(); }
  engine::ImageView* GetHead() const { return head_.get(); }
  engine::ImageView* GetBubble() const { return bubble_.get(); }
  engine::ImageView* GetChannelIcon() const { return channel_icon_.get(); }
  NumberBar* GetVipNum() const { return vip_num_.get(); }
  void OnClickHead();
  engine::ImageView* GetVipIcon() const { return vip_icon_.get(); }
  engine::Node* GetEffect() const { return effect_.get(); }
  engine::ImageView* GetVoiceBubble() const { return voice_bg_.get(); }
  // The extra height of the bubble row laid out last (per game layer: every list shares it).
  static double& OldRenderH();

 protected:
  void CreateChild() override;
  void ParseContent() override;
  void UpdataLayout() override;
  void UpDataChatRecordLayout() override;
  void ApplyEveryFlush() override;

 private:
  int Style() const;
  void ApplyEffect();
  engine::RefPtr<engine::RichText> rich_name_;
  engine::RefPtr<engine::ImageView> head_;
  engine::RefPtr<engine::ImageView> head_frame_;
  engine::RefPtr<engine::ImageView> vip_icon_;
  engine::RefPtr<NumberBar> vip_num_;
  engine::RefPtr<engine::ImageView> channel_icon_;
  engine::RefPtr<engine::ImageView> bubble_;
  engine::RefPtr<engine::ImageView> voice_bg_;
  engine::RefPtr<engine::Node> effect_;
  int effect_id_ = 0;
};

// The HUD strip's row: "【channel】name：text" in one wrapped rich text, faded by age in the
// simple mode; a boss help line registers its link.
class ChatItemRender2 : public ChatMsgRender {
 public:
  static constexpr double DefH = 20;
  ChatItemRender2(ChatListView* owner, double width);
  ~ChatItemRender2() override;

  std::string ContentMarkup() const override;
  // The help link's action: an expired request floats its text, a live one asks to go.
  void DoBtnHelp();
  void SetItemOpacity();
  // "help_<helpIdx>_<send_time>", the link name the boss help line carries.
  static std::string HelpLinkName(const ChatMsgInfo& m);

 protected:
  void CreateChild() override;
  void UpdataLayout() override;
  void UpDataChatRecordLayout() override;
  void ApplyEveryFlush() override { SetItemOpacity(); }
  void OnNewMessage() override;

 private:
  void UnRegisterHelp();
  std::string help_link_;
};
