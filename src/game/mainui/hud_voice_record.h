#pragma once
// A press-and-hold voice record pair of the HUD: the main button records for its channel, the
// alternate one (shown by a short tap) swaps the channels through the settings. A press waits
// 0.2 s, then records while the HUD's one record state (MainuiChat::record_state) is free; the
// lift within 100 units (vertically) of the button's middle uploads and posts, farther away
// discards; 8 s of recording send by themselves. The chat strip and the simple-mode bar each
// own one; the owner binds the setting and upload events and hands them on.
#include <cstdint>
#include <map>
#include <string>

#include "engine/widgets.h"
#include "runtime/timer_quest.h"

class ArmSound;

class HudVoiceRecord {
 public:
  struct ChannelInfo {
    std::string res;  // the word image
    int channel = 0;
  };
  struct Look {
    std::string button;  // the button's picture in the HUD folder
    std::string main_name, alt_name;
    engine::Vec2 main_at, alt_at;
    engine::Vec2 state_at;  // the state panel's middle, in the state parent
    int z = 0;
    // Whether an upload this pair started and the store refused tells the player.
    bool error_floats = false;
  };
  static constexpr double kStartDelay = 0.2;
  static constexpr double kTick = 0.08;
  static constexpr int kTicks = 100;  // of kTick: 8 s, the longest message
  static constexpr double kSlideOut = 100;
  static constexpr double kButtonH = 64;
  static constexpr engine::Size kStateSize{260, 209};

  HudVoiceRecord() = default;
  ~HudVoiceRecord() { Release(); }
  HudVoiceRecord(const HudVoiceRecord&) = delete;
  HudVoiceRecord& operator=(const HudVoiceRecord&) = delete;

  // The buttons go into button_parent, the state panel into state_parent.
  void Build(engine::Node* button_parent, engine::Node* state_parent, const Look& look);
  // Cancels the timers and ends a recording of this pair; the nodes stay with their parents.
  void Release();

  void OnSettingChange(int setting, std::int64_t value);
  void OnUploadComplete(const std::string& name);
  void OnUploadError(const std::string& name);

  engine::ImageView* GetMainBtn() const { return main_.get(); }
  engine::ImageView* GetAltBtn() const { return alt_.get(); }
  engine::Node* GetStateView() const { return state_view_.get(); }
  engine::ProgressTimer* GetProgress() const { return progress_.get(); }
  // The channel the button records for.
  int GetChannel(const engine::ImageView* btn) const;
  bool IsStartRecord() const { return is_start_record; }

  // Voice file name -> channel, for each upload of this pair still on its way.
  std::map<std::string, int> sound_channels;

 private:
  engine::RefPtr<engine::ImageView> MakeButton(engine::Node* parent, engine::Vec2 at, const ChannelInfo& info,
                                               const std::string& name);
  void SetButtonChannel(engine::ImageView* btn, int channel);
  void OnTouch(engine::TouchPhase phase, const engine::Touch& touch);
  void OnSwitchChannel();
  void Start();
  void Finish(bool send);
  void Upload();
  void OpenStateView();
  void Tick();

  Look look_;
  std::map<int, ChannelInfo> recordChannelInfos;
  std::map<const engine::ImageView*, int> button_channel_;
  engine::RefPtr<engine::ImageView> main_, alt_;
  engine::RefPtr<engine::Node> state_view_;
  engine::RefPtr<engine::ProgressTimer> progress_;
  int cur_record_channel = 0;
  bool is_start_record = false;
  // The press under way started a recording (it may have ended by the 8-s send).
  bool press_recorded_ = false;
  double record_start_time = 0;
  double state_open_time_ = 0;
  TimerHandle start_timer_;
  TimerHandle record_timer_;
  // The running recording is this pair's: only then may its finish act, so a lift after the
  // 8-s send never ends a recording another HUD button started meanwhile.
  bool own_record_ = false;
};
