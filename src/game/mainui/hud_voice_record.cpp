/*
 * Carries a voice message from a held button to a chat post. OnTouch arms a delayed Start; Finish,
 * called by the lift, by a slide away or by Tick at the time limit, either discards the recording
 * or passes it to Upload. The post itself waits until the owner reports the upload through
 * OnUploadComplete. Two things decide who may act: the record state shared by the HUD's recorders,
 * and own_record_, which says that the running recording belongs here.
 */
#include "game/mainui/hud_voice_record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/audio_manager.h"
#include "core/setting_event_type.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_record_mgr.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_chat.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/device_platform.h"
#include "runtime/status.h"

namespace {
constexpr double kWordAbove = 3;
void FloatChat(std::string_view key) { SysMsgCtrl::Float(Language::Text("Chat", key)); }
}  // namespace

void HudVoiceRecord::Build(engine::Node* button_parent, engine::Node* state_parent, const Look& look) {
  // Stored before any button is made, because MakeButton takes the picture and z order from look_.
  look_ = look;
  recordChannelInfos = {{CHANNEL_TYPE::WORLD, {"record_world", CHANNEL_TYPE::WORLD}},
                        {CHANNEL_TYPE::GUILD, {"record_guild", CHANNEL_TYPE::GUILD}}};
  // Without a button parent the state panel is not built either, and main_ and alt_ stay null; the
  // other methods test for that.
  if (!button_parent) return;
  main_ = MakeButton(button_parent, look.main_at, recordChannelInfos[CHANNEL_TYPE::WORLD], look.main_name);
  main_->SetTouchEnabled(true);
  main_->AddTouchEventListener(
      [this](engine::Node*, engine::TouchPhase phase, const engine::Touch& t) { OnTouch(phase, t); });
  alt_ = MakeButton(button_parent, look.alt_at, recordChannelInfos[CHANNEL_TYPE::GUILD], look.alt_name);
  alt_->SetVisible(false);
  alt_->SetTouchEnabled(true);
  alt_->AddClickEventListener([this](engine::Node*) { OnSwitchChannel(); });
  // Settings that arrived before the pair was built are followed at once.
  if (SettingData::Instance)
    if (const auto stored = SettingData::Instance->GetValue(SETTING_TYPE::MAIN_WORLD_CHANNEL))
      OnSettingChange(SETTING_TYPE::MAIN_WORLD_CHANNEL, *stored);
  // The buttons already work at this point; only the panel is left out.
  if (!state_parent) return;
  auto view = engine::Layout::Create();
  view->SetName(look.main_name + "_state");
  view->SetContentSize(kStateSize);
  view->SetAnchorPoint({0.5, 0.5});
  view->SetPosition(look.state_at.x, look.state_at.y);
  const double w = kStateSize.width, h = kStateSize.height;
  auto back = Centred<engine::ImageView>(ResPath::GetChat("btn_big_voice1"));
  back->SetName("record_state_bg");
  back->SetPosition(w / 2, h / 2);
  view->AddChild(back, 0);
  progress_ = engine::ProgressTimer::Create(ResPath::GetChat("btn_big_voice1_bar"));
  progress_->SetName("record_state_progress");
  progress_->SetPosition(w / 2, h / 2);
  progress_->SetAnchorPoint({0.5, 0.5});
  progress_->SetPercent(0);
  view->AddChild(progress_, 1);
  view->SetVisible(false);
  state_view_ = view;
  state_parent->AddChild(view, look.z + 1);
}

// Makes a button standing with its bottom middle at the given point. The word image's name is the
// button's name plus "_word", and SetButtonChannel finds it again by that name, so the two must
// stay in step.
engine::RefPtr<engine::ImageView> HudVoiceRecord::MakeButton(engine::Node* parent, engine::Vec2 at,
                                                             const ChannelInfo& info, const std::string& name) {
  auto btn = engine::ImageView::Create(ResPath::GetMainui(look_.button));
  btn->SetName(name);
  btn->SetContentSize({kButtonH, kButtonH});
  btn->SetAnchorPoint({0.5, 0});
  btn->SetPosition(at.x, at.y);
  auto word = engine::ImageView::Create(ResPath::GetMainui(info.res));
  word->SetName(name + "_word");
  word->SetAnchorPoint({0.5, 0});
  word->SetPosition(kButtonH / 2, kWordAbove);
  btn->AddChild(word, 1);
  button_channel_[btn.get()] = info.channel;
  parent->AddChild(btn, look_.z);
  return btn;
}

// Changes the recorded channel and the word image together, so the label matches what is recorded.
// A null button, as before Build or after Release, or a channel without an entry changes nothing.
void HudVoiceRecord::SetButtonChannel(engine::ImageView* btn, int channel) {
  auto it = recordChannelInfos.find(channel);
  if (!btn || it == recordChannelInfos.end()) return;
  button_channel_[btn] = channel;
  if (auto* word = dynamic_cast<engine::ImageView*>(btn->GetChildByName(btn->GetName() + "_word")))
    word->LoadTexture(ResPath::GetMainui(it->second.res));
}

int HudVoiceRecord::GetChannel(const engine::ImageView* btn) const {
  auto it = button_channel_.find(btn);
  return it == button_channel_.end() ? CHANNEL_TYPE::WORLD : it->second;
}

void HudVoiceRecord::OnTouch(engine::TouchPhase phase, const engine::Touch& touch) {
  if (!main_) return;
  // Taken again at each touch event, so the delayed Start records for the channel the button had
  // at the latest one.
  cur_record_channel = GetChannel(main_.get());
  // Only the vertical distance from the button's middle counts: sideways never discards.
  auto beyond = [&] {
    const engine::Vec2 local = main_->ConvertToNodeSpace(touch.location);
    // The middle is at 32, so heights from -68 to 132 still count as on the button; 133 is out.
    return std::abs(local.y - kButtonH / 2) > kSlideOut;
  };
  switch (phase) {
    case engine::TouchPhase::Began:
      press_recorded_ = false;
      // A press that follows another quickly must not leave two starts pending.
      start_timer_.Cancel();
      start_timer_ = GlobalTimerQuest::AddDelayTimer(
          [this] {
            start_timer_.Cancel();
            Start();
          },
          kStartDelay);
      break;
    case engine::TouchPhase::Moved:
      // Sliding out discards at once; moving back does not resume, as the recording is already
      // over. Clearing press_recorded_ makes the later lift count as one that did not record.
      if (is_start_record && beyond()) {
        Finish(false);
        is_start_record = false;
        press_recorded_ = false;
      }
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      // A tap shorter than 0.2 s arrives here before Start has run, so there is nothing to finish
      // and only the alternate button flips.
      if (is_start_record) Finish(!beyond());
      // A press that recorded (the 8-s send included) hides the alternate button; one that
      // did not, or slid out, flips it.
      if (alt_) alt_->SetVisible(press_recorded_ ? false : !alt_->IsVisible());
      is_start_record = false;
      press_recorded_ = false;
      // Without this, a quick tap would begin recording after the finger has gone.
      start_timer_.Cancel();
      break;
  }
}

// Runs when the hold delay is over. The channel's chat rule is checked first, then the shared
// state, and the device is touched last.
void HudVoiceRecord::Start() {
  if (!ChatData::ExamineChannelRule(cur_record_channel, CHAT_CONTENT_TYPE::AUDIO)) return;
  // Another HUD button records or prepares its upload.
  if (MainuiChat::record_state != RecordState::Free) return;
  // The shared state is claimed only once the device has started, so a failed start leaves it free
  // for the next try.
  if (AudioManager::Instance && AudioManager::Instance->StartMediaRecord()) {
    MainuiChat::record_state = RecordState::Recording;
    own_record_ = true;
    record_start_time = Status::NowTime;
    OpenStateView();
    is_start_record = true;
    press_recorded_ = true;
    return;
  }
  FloatChat(ChatRecordMgr::StartFailTextKey());
}

void HudVoiceRecord::Finish(bool send) {
  // A second call for the same recording stops here, since the first one has dropped own_record_.
  if (MainuiChat::record_state != RecordState::Recording || !own_record_) return;
  own_record_ = false;
  // The 8-s send ends the press's recording too: a later lift has nothing of its own to finish.
  is_start_record = false;
  if (state_view_) state_view_->SetVisible(false);
  record_timer_.Cancel();
  if (send) {
    // Set before Upload, which puts the state back to Free on each of its return paths.
    MainuiChat::record_state = RecordState::Uploading;
    Upload();
    return;
  }
  MainuiChat::record_state = RecordState::Free;
  // The returned file path is ignored: that is how a recording is discarded.
  if (AudioManager::Instance) AudioManager::Instance->StopMediaRecord();
}

// Stops the device, checks the file and its length, and hands it on under a generated name.
// Failures up to that point tell the player whatever error_floats says; that flag covers only
// errors reported later.
void HudVoiceRecord::Upload() {
  const std::string path = AudioManager::Instance ? AudioManager::Instance->StopMediaRecord() : std::string();
  const auto file = path.empty() ? std::nullopt : ChatRecordMgr::CheckRecordedFile(path);
  if (!file) {
    FloatChat("RecordFail");
    MainuiChat::record_state = RecordState::Free;
    return;
  }
  // Tenths of a second, rounded down; the epsilon keeps 1.1 s from reading 10.99.
  const int duration = static_cast<int>(std::floor((Status::NowTime - record_start_time) * 10 + 1e-6));
  // Under one second is refused: 0.95 s gives 9 tenths.
  if (duration < 10) {
    FloatChat("RecordToShort");
    MainuiChat::record_state = RecordState::Free;
    return;
  }
  const auto server_time = TimeCtrl::ServerNowSeconds();
  const std::int64_t role_id = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().cur_role_id : 0;
  // The name carries the length in tenths: server time 1000, role 7 and 2.35 s give
  // "sound_1000_7_23.amr".
  const std::string name =
      "sound_" + std::to_string(server_time) + "_" + std::to_string(role_id) + "_" + std::to_string(duration) + ".amr";
  // Entered before the upload begins, so a result reported straight away would still find its
  // channel. If no sound object is made, the entry is taken out again.
  sound_channels[name] = cur_record_channel;
  ArmSound* sound =
      ChatRecordMgr::Instance ? ChatRecordMgr::Instance->AddSoundByName(name, cur_record_channel) : nullptr;
  if (sound) sound->UpLoad(*file);
  else sound_channels.erase(name);
  // Freed when the upload has been handed over, not when it completes, so a new recording can
  // start while earlier ones are still on their way under their own names.
  MainuiChat::record_state = RecordState::Free;
}

void HudVoiceRecord::OnUploadComplete(const std::string& name) {
  auto it = sound_channels.find(name);
  if (it == sound_channels.end()) return;  // another recorder's
  // Copied before the erase, which invalidates the iterator. It is the channel noted at upload, so
  // a swap made meanwhile does not redirect the message.
  const int channel = it->second;
  sound_channels.erase(it);
  if (ChatCtrl::Instance) ChatCtrl::Instance->SendChannelChat(channel, name, CHAT_CONTENT_TYPE::AUDIO);
}

void HudVoiceRecord::OnUploadError(const std::string& name) {
  // Another recorder's failure is its own to tell.
  if (sound_channels.erase(name) > 0 && look_.error_floats) FloatChat("RecordFail");
}

// Writes only the setting; the buttons change when the owner hands the change back to
// OnSettingChange. If the alternate button is on world, 0 is stored, which puts world on the main
// button and guild on the alternate.
void HudVoiceRecord::OnSwitchChannel() {
  const bool alt_is_world = alt_ && GetChannel(alt_.get()) == CHANNEL_TYPE::WORLD;
  if (SettingCtrl::Instance)
    SettingCtrl::Instance->ChangeSetting(SETTING_TYPE::MAIN_WORLD_CHANNEL, alt_is_world ? 0 : 1);
  if (alt_) alt_->SetVisible(false);
}

void HudVoiceRecord::OnSettingChange(int setting, std::int64_t value) {
  if (setting != SETTING_TYPE::MAIN_WORLD_CHANNEL) return;
  // Zero means world on the main button, any other value guild; the alternate always gets the
  // opposite one.
  SetButtonChannel(main_.get(), value ? CHANNEL_TYPE::GUILD : CHANNEL_TYPE::WORLD);
  SetButtonChannel(alt_.get(), value ? CHANNEL_TYPE::WORLD : CHANNEL_TYPE::GUILD);
}

void HudVoiceRecord::OpenStateView() {
  if (!state_view_ || state_view_->IsVisible()) return;
  state_view_->SetVisible(true);
  state_open_time_ = Status::NowTime;
  record_timer_.Cancel();
  // Called once directly so the bar shows its first step without waiting a frame.
  Tick();
  // Ticks are counted on the clock, checked every frame: the hundredth falls 7.92 s after the
  // first whatever the frame rate, where a timer re-armed at each firing would drift.
  record_timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 0);
}

void HudVoiceRecord::Tick() {
  // At 0 s this is tick 1 and the bar stands at 1 percent; at 4 s it is tick 51, at 7.92 s tick
  // 100, which sends. The epsilon keeps a time right on a step from being rounded down to the one
  // before.
  const int ticks = 1 + static_cast<int>(std::floor((Status::NowTime - state_open_time_) / kTick + 1e-6));
  // Capped because a slow frame can jump past the last tick, and the bar must not exceed 100
  // percent.
  const double elapsed = std::min(ticks, kTicks) * kTick;
  if (progress_) progress_->SetPercent(elapsed / (kTicks * kTick) * 100);
  if (ticks >= kTicks) Finish(true);
}

// Also run by the destructor; a second call finds empty handles and cleared flags. sound_channels
// is left alone, so an upload under way can still be posted if the owner goes on reporting.
void HudVoiceRecord::Release() {
  start_timer_.Cancel();
  record_timer_.Cancel();
  // A recording of this pair must not keep the HUD's one record state busy after it.
  if (own_record_ && MainuiChat::record_state == RecordState::Recording) {
    // The recording is dropped here, not sent.
    MainuiChat::record_state = RecordState::Free;
    if (AudioManager::Instance) AudioManager::Instance->StopMediaRecord();
  }
  own_record_ = false;
  is_start_record = false;
  press_recorded_ = false;
  // The nodes may live on under their parents, so handlers capturing this have to be detached
  // before the references are given up.
  if (main_) main_->AddTouchEventListener(nullptr);
  if (alt_) alt_->AddClickEventListener(nullptr);
  main_ = nullptr;
  alt_ = nullptr;
  // Its keys are raw button pointers, which mean nothing once the buttons are let go.
  button_channel_.clear();
  state_view_ = nullptr;
  progress_ = nullptr;
}
