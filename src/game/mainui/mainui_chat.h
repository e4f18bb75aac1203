#pragma once
// HUD part: the chat strip at the bottom centre (the last all-channel lines, a tap opens the chat
// window, the voice record pair, the merged-server boss icon), with its horn banner, the unread
// private head and the row of tip icons that features raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/hud_voice_record.h"
#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

// The one voice-record state of the HUD.
namespace RecordState {
inline constexpr int Free = 0;
inline constexpr int Recording = 1;
inline constexpr int Uploading = 2;
}  // namespace RecordState

struct HornMessage {
  std::string name;
  std::string content;
};

class ChatListView;
class MainuiChatHead;

class MainuiChat : public MainuiPart {
 public:
  using TipCallback = std::function<void(MainUiIcon*)>;
  struct TipData {
    int tip_type = 0;
    TipCallback callback;
    int tip_index = 0;
    int param = 0;
  };

  explicit MainuiChat(MainuiView* view);
  ~MainuiChat() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void RemindGroupChange(const std::string& group, int count);
  // The last kLines messages of the all channel, one compact line each.
  void UpdateWorldChatContent();

  // The kind's tip icon, made once and shown again; nothing while simple mode is on (except
  // the death drop).
  MainUiIcon* AddTipIcon(int kind, TipCallback callback, int count, int param = 0, int effect_id = 14);
  void RemoveTipIcon(int kind);
  // Clears every tip and re-arms every fly-in.
  void RemoveAllTipIcon();
  // The first tip icon of the kind, shown or hidden.
  MainUiIcon* GetTipIcon(int kind) const;
  const TipData* GetTipData(const MainUiIcon* icon) const;
  // A press on a tip icon: on a cross server only the team and death-drop kinds run.
  void ClickTipIconHandler(MainUiIcon* icon);
  // Shows the sender's name and the content for 30 s; nothing without a message.
  void OpenHorn(const std::optional<HornMessage>& message);
  // Shows the first unread private message's sender, or hides the head.
  void UpdataChatHead();

  bool is_toggle = false;
  static int record_state;  // a RecordState value shared by every record button of the HUD

  static constexpr double kHornSeconds = 30;
  static constexpr double kHornTick = 0.12;
  static constexpr std::size_t kHornMaxLines = 3;
  static constexpr int kLines = 30;
  // A touch on the lines lifted within this many seconds opens the chat window.
  static constexpr double kTapSeconds = 0.8;
  static constexpr double kBottom = 16;
  static constexpr double kSimpleBottom = -500;
  static constexpr int kCombBossTele = 201;
  static constexpr int kTipsPerRow = 5;
  // The tip row: icons 70 apart, five a row right to left; all hop once every 22 s.
  static constexpr double kTipStep = 70;
  static constexpr int kHopTicks = 20;
  // Where icon n (from 1) of the shown tips stands in the icon layer, for screen width w.
  static engine::Vec2 TipPlace(int n, double w);
  const std::set<int>& GetNewTypeRecord() const { return new_type_record; }
  int GetTmpIconNum() const { return tmp_icon_num; }
  int GetHopCount() const { return hops_; }
  // The chat strip's size; the quick cards leave towards it.
  static constexpr double width = 510;
  static constexpr double height = 88;

  ChatListView* GetLines() const { return lines_.get(); }
  HudVoiceRecord& GetRecorder() { return record_; }
  MainuiMultiLayout* GetStrip() const { return strip_.get(); }
  engine::Node* GetChatLayer() const { return chat_layer_.get(); }
  MainuiMultiLayout* GetHorn() const { return horn_.get(); }
  engine::RichText* GetHornText() const { return horn_text_.get(); }
  bool HornTimerRunning() const { return horn_timer_.Active(); }
  MainuiChatHead* GetHead() const { return head_.get(); }
  MainUiIcon* GetCombBossIcon() const { return comb_boss_icon_.get(); }

 private:
  struct TipEntry {
    std::unique_ptr<MainUiIcon> icon;
    TipData data;
    bool has_effect = false;
  };
  void BuildHorn(double screen_w, double screen_h);
  void OnLinesTouch(engine::TouchPhase phase);
  void OnHornTick();
  void OnHeadClick();
  void OnActStateChange();
  void LayTipIcons();
  void FlyIn(MainUiIcon* icon);
  void OnSimpleChange();
  void OnHopTick();
  TipEntry* FindEntry(int kind);

  std::unique_ptr<MainuiMultiLayout> strip_;
  engine::RefPtr<engine::Layout> chat_layer_;
  std::unique_ptr<ChatListView> lines_;
  HudVoiceRecord record_;
  double chat_list_begin_time = 0;
  std::unique_ptr<MainuiMultiLayout> horn_;
  engine::RefPtr<engine::ImageView> horn_bg_;
  engine::RefPtr<engine::RichText> horn_text_;
  engine::RefPtr<engine::AnimSprite> horn_effect_;
  TimerHandle horn_timer_;
  double transmit_start_time = 0;
  std::unique_ptr<MainuiChatHead> head_;
  std::unique_ptr<MainUiIcon> comb_boss_icon_;
  std::unique_ptr<MainuiMultiLayout> tip_layout_;
  std::vector<TipEntry> tips_;
  std::vector<TimerHandle> fly_timers_;
  engine::RefPtr<engine::Layout> fly_layer_;
  std::set<int> new_type_record;
  int tmp_icon_num = 0;
  int efftimerNum = 0;
  int hops_ = 0;
  TimerHandle hop_timer_;
};
