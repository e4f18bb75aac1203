// The HP and MP bar's voice record button. One record state serves the whole HUD
// (MainuiChat::record_state): a press waits 0.2 s, then records while the state is free; the
// lift within 100 units (vertically) of the button's middle uploads and posts, farther away
// discards; 8 s of recording send by themselves.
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
#include "game/mainui/mainui_hp_mp_bar.h"
#include "game/setting/setting_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/status.h"

namespace {

// Where the main button stands in the bar, right of the team button.
constexpr double kRecordX = 200;
constexpr double kRecordY = 8;
constexpr double kTempAbove = 81;
constexpr double kWordAbove = 3;
constexpr double kStateLeft = 200;
constexpr double kStateAbove = 310;

void FloatChat(std::string_view key) { SysMsgCtrl::Float(Language::Text("Chat", key)); }

}  // namespace

void MainuiHpMpBar::BuildRecordButtons() {
  recordChannelInfos = {{CHANNEL_TYPE::WORLD, {"record_world", CHANNEL_TYPE::WORLD}},
                        {CHANNEL_TYPE::GUILD, {"record_guild", CHANNEL_TYPE::GUILD}}};
  if (!container_) return;
  img_record_ = engine::RefPtr<engine::ImageView>(
      CreateRecordIcon(container_.get(), kRecordX, kRecordY, recordChannelInfos[CHANNEL_TYPE::WORLD], "img_record"));
  img_record_->SetTouchEnabled(true);
  img_record_->AddTouchEventListener([this](engine::Node* sender, engine::TouchPhase phase, const engine::Touch& t) {
    OnTouchRecord(95, sender, phase, t);
  });
  img_record_temp_ = engine::RefPtr<engine::ImageView>(CreateRecordIcon(
      container_.get(), kRecordX, kRecordY + kTempAbove, recordChannelInfos[CHANNEL_TYPE::GUILD], "img_record_temp"));
  img_record_temp_->SetVisible(false);
  img_record_temp_->SetTouchEnabled(true);
  img_record_temp_->AddClickEventListener([this](engine::Node*) { OnSwitchChannel(); });
  CreateRecordState(kRecordX - kStateLeft, kRecordY + kStateAbove, 260, 209, false);
}

engine::ImageView* MainuiHpMpBar::CreateRecordIcon(engine::Node* parent, double x, double y,
                                                   const RecordChannelInfo& info, const std::string& name) {
  auto btn = engine::ImageView::Create(ResPath::GetMainui("simple_voice_btn"));
  btn->SetName(name);
  btn->SetContentSize({record_btn_h, record_btn_h});
  btn->SetAnchorPoint({0.5, 0});
  btn->SetPosition(x, y);
  auto word = engine::ImageView::Create(ResPath::GetMainui(info.res));
  word->SetName(name + "_word");
  word->SetAnchorPoint({0.5, 0});
  word->SetPosition(record_btn_h / 2, kWordAbove);
  btn->AddChild(word, 1);
  record_btn_channel_[btn.get()] = info.channel;
  parent->AddChild(btn, kRecordZ);
  return btn.get();
}

void MainuiHpMpBar::SetRecordIconInfoByType(engine::ImageView* btn, int channel) {
  auto it = recordChannelInfos.find(channel);
  if (!btn || it == recordChannelInfos.end()) return;
  record_btn_channel_[btn] = channel;
  if (auto* word = dynamic_cast<engine::ImageView*>(btn->GetChildByName(btn->GetName() + "_word")))
    word->LoadTexture(ResPath::GetMainui(it->second.res));
}

int MainuiHpMpBar::GetRecordChannel(const engine::ImageView* btn) const {
  auto it = record_btn_channel_.find(btn);
  return it == record_btn_channel_.end() ? CHANNEL_TYPE::WORLD : it->second;
}

void MainuiHpMpBar::OnTouchRecord(int /*bound*/, engine::Node* /*sender*/, engine::TouchPhase phase,
                                  const engine::Touch& touch) {
  if (!img_record_) return;
  cur_record_channel = GetRecordChannel(img_record_.get());
  // Only the vertical distance from the button's middle counts: sideways never discards.
  auto beyond = [&] {
    const engine::Vec2 local = img_record_->ConvertToNodeSpace(touch.location);
    return std::abs(local.y - record_btn_h / 2) > kRecordSlideOut;
  };
  switch (phase) {
    case engine::TouchPhase::Began:
      deley_refresh_timer.Cancel();
      deley_refresh_timer = GlobalTimerQuest::AddDelayTimer(
          [this] {
            deley_refresh_timer.Cancel();
            Start();
          },
          kRecordStartDelay);
      break;
    case engine::TouchPhase::Moved:
      if (is_start_record && beyond()) {
        Finish(false);
        is_start_record = false;
      }
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      if (is_start_record) {
        Finish(!beyond());
        is_start_record = false;
        if (img_record_temp_) img_record_temp_->SetVisible(false);
      } else if (img_record_temp_) {
        img_record_temp_->SetVisible(!img_record_temp_->IsVisible());
      }
      deley_refresh_timer.Cancel();
      break;
  }
}

void MainuiHpMpBar::Start() {
  if (!ChatData::ExamineChannelRule(cur_record_channel, CHAT_CONTENT_TYPE::AUDIO)) return;
  // Another HUD button records or prepares its upload.
  if (MainuiChat::record_state != RecordState::Free) return;
  if (AudioManager::Instance && AudioManager::Instance->StartMediaRecord()) {
    MainuiChat::record_state = RecordState::Recording;
    own_record_ = true;
    record_start_time = Status::NowTime;
    OpenStateView();
    is_start_record = true;
    return;
  }
  // A desktop is no iPhone or iPad, where the refusal would name the microphone permission.
  FloatChat("RecordFail");
}

void MainuiHpMpBar::Finish(bool send) {
  if (MainuiChat::record_state != RecordState::Recording || !own_record_) return;
  own_record_ = false;
  CloseStateView();
  ClearRecordTimer();
  if (send) {
    MainuiChat::record_state = RecordState::Uploading;
    OnSoundUpLoadingHandler();
    return;
  }
  MainuiChat::record_state = RecordState::Free;
  if (AudioManager::Instance) AudioManager::Instance->StopMediaRecord();
}

void MainuiHpMpBar::OnSoundUpLoadingHandler() {
  const std::string path = AudioManager::Instance ? AudioManager::Instance->StopMediaRecord() : std::string();
  const auto file = path.empty() ? std::nullopt : ChatRecordMgr::CheckRecordedFile(path);
  if (!file) {
    FloatChat("RecordFail");
    MainuiChat::record_state = RecordState::Free;
    return;
  }
  // Tenths of a second, rounded down; the epsilon keeps 1.1 s from reading 10.99.
  const int duration = static_cast<int>(std::floor((Status::NowTime - record_start_time) * 10 + 1e-6));
  if (duration < 10) {
    FloatChat("RecordToShort");
    MainuiChat::record_state = RecordState::Free;
    return;
  }
  const auto server_time = TimeCtrl::ServerNowSeconds();
  const std::int64_t role_id = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().cur_role_id : 0;
  sound_name =
      "sound_" + std::to_string(server_time) + "_" + std::to_string(role_id) + "_" + std::to_string(duration) + ".amr";
  sound_channels[sound_name] = cur_record_channel;
  sound = ChatRecordMgr::Instance ? ChatRecordMgr::Instance->AddSoundByName(sound_name, cur_record_channel) : nullptr;
  if (sound) sound->UpLoad(*file);
  else sound_channels.erase(sound_name);
  MainuiChat::record_state = RecordState::Free;
}

void MainuiHpMpBar::SendSoundMsg(int channel, const std::string& name) {
  if (ChatCtrl::Instance) ChatCtrl::Instance->SendChannelChat(channel, name, CHAT_CONTENT_TYPE::AUDIO);
}

void MainuiHpMpBar::OnUploadComplete(const std::string& name) {
  auto it = sound_channels.find(name);
  if (it == sound_channels.end()) return;  // another recorder's
  const int channel = it->second;
  sound_channels.erase(it);
  SendSoundMsg(channel, name);
}

void MainuiHpMpBar::OnUploadError(const std::string& name) {
  // Another recorder's failure is its own to tell.
  if (sound_channels.erase(name) > 0) FloatChat("RecordFail");
}

void MainuiHpMpBar::OnSwitchChannel() {
  const bool temp_is_world = img_record_temp_ && GetRecordChannel(img_record_temp_.get()) == CHANNEL_TYPE::WORLD;
  if (SettingCtrl::Instance)
    SettingCtrl::Instance->ChangeSetting(SETTING_TYPE::MAIN_WORLD_CHANNEL, temp_is_world ? 0 : 1);
  if (img_record_temp_) img_record_temp_->SetVisible(false);
}

void MainuiHpMpBar::OnSysSettingChange(int setting, std::int64_t value) {
  if (setting != SETTING_TYPE::MAIN_WORLD_CHANNEL) return;
  SetRecordIconInfoByType(img_record_.get(), value ? CHANNEL_TYPE::GUILD : CHANNEL_TYPE::WORLD);
  SetRecordIconInfoByType(img_record_temp_.get(), value ? CHANNEL_TYPE::WORLD : CHANNEL_TYPE::GUILD);
}

void MainuiHpMpBar::CreateRecordState(double x, double y, double width, double height, bool dim) {
  if (!container_) return;
  auto view = engine::Layout::Create();
  view->SetName("record_state_view");
  view->SetContentSize({width, height});
  view->SetAnchorPoint({0.5, 0.5});
  view->SetPosition(x, y);
  if (dim) {
    view->SetBackGroundColor({0, 0, 0});
    view->SetBackGroundColorOpacity(128);
  }
  auto back = Centred<engine::ImageView>(ResPath::GetChat("btn_big_voice1"));
  back->SetName("record_state_bg");
  back->SetPosition(width / 2, height / 2);
  view->AddChild(back, 0);
  record_progress_ = engine::ProgressTimer::Create(ResPath::GetChat("btn_big_voice1_bar"));
  record_progress_->SetName("record_state_progress");
  record_progress_->SetPosition(width / 2, height / 2);
  record_progress_->SetAnchorPoint({0.5, 0.5});
  record_progress_->SetPercent(0);
  view->AddChild(record_progress_, 1);
  auto text = engine::Text::Create("", 26);
  text->SetName("record_state_text");
  text->SetPosition(width / 2, 20);
  view->AddChild(text, 2);
  view->SetVisible(false);
  record_state_view_ = view;
  container_->AddChild(view, kRecordZ + 1);
}

void MainuiHpMpBar::OpenStateView() {
  if (!record_state_view_ || record_state_view_->IsVisible()) return;
  record_state_view_->SetVisible(true);
  second_time = 0;
  record_open_time_ = Status::NowTime;
  ClearRecordTimer();
  RecordTick();
  // Ticks are counted on the clock, checked every frame: the hundredth falls 7.92 s after the
  // first whatever the frame rate, where a timer re-armed at each firing would drift.
  record_timer = GlobalTimerQuest::AddRunQuest([this] { RecordTick(); }, 0);
}

void MainuiHpMpBar::RecordTick() {
  const int ticks = 1 + static_cast<int>(std::floor((Status::NowTime - record_open_time_) / kRecordTick + 1e-6));
  second_time = std::min(ticks, kRecordTicks) * kRecordTick;
  if (record_progress_) record_progress_->SetPercent(second_time / (kRecordTicks * kRecordTick) * 100);
  if (ticks >= kRecordTicks) Finish(true);
}

void MainuiHpMpBar::CloseStateView() {
  if (record_state_view_) record_state_view_->SetVisible(false);
}

void MainuiHpMpBar::ClearRecordTimer() { record_timer.Cancel(); }

void MainuiHpMpBar::ReleaseRecord() {
  deley_refresh_timer.Cancel();
  ClearRecordTimer();
  // A recording of this button must not keep the HUD's one record state busy after it.
  if (own_record_ && MainuiChat::record_state == RecordState::Recording) {
    MainuiChat::record_state = RecordState::Free;
    if (AudioManager::Instance) AudioManager::Instance->StopMediaRecord();
  }
  own_record_ = false;
  is_start_record = false;
  sound = nullptr;
  img_record_ = nullptr;
  img_record_temp_ = nullptr;
  record_btn_channel_.clear();
  record_state_view_ = nullptr;
  record_progress_ = nullptr;
}
