/*
 * Drives a chat bar: a text line or a voice recording becomes a message on the current channel.
 * The static SendTextMsg checks, routes and sends a line, and the member overload wraps it with
 * the edit box, the cooldown display and the callback. A recording runs from Start through
 * RecordTick to Finish, is uploaded under a generated name, and is sent once the upload event
 * brings that name back. Cooldown ends live in ChatData per channel, and the recorder state is
 * shared with the HUD, so own_record marks the bar that started a recording.
 */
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
#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/chat/arm_sound_event.h"
#include "game/chat/chat_record_mgr.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_chat.h"
#include "runtime/timer_quest.h"
#include <cmath>

namespace {
// Kept in a slot of the globals, so all bars share one value.
struct ChatMsgInputStatics {
  bool Is_Open_Send_CD = false;
};

void FloatChat(std::string_view key) { SysMsgCtrl::Float(Language::Text("Chat", key)); }

constexpr engine::Color3B kSendTitleColour{0xfa, 0xe6, 0xbf};

constexpr std::string_view kGm = "/gm";
constexpr std::string_view kCmd = "/cmd";

// "/gm type:text": the type between the first blank and the first ':' after it; a line
// without both sends nothing.
void SendGmLine(std::string_view line) {
  // The caller has already matched the prefix, so this cut stays in range. "/gm add:5 1" leaves "
  // add:5 1", which is sent as type "add" with text "5 1".
  std::string_view rest = line.substr(kGm.size());
  const std::size_t blank = rest.find(' ');
  if (blank == std::string_view::npos) return;
  rest.remove_prefix(blank);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  // Only the first colon splits, so the text may hold further colons.
  const std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return;
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->SendGmCommand(rest.substr(0, colon), rest.substr(colon + 1));
}

// The hidden switches, for every player. "@finishDown" alone is kept to development builds and
// game-master accounts: it reports a download that did not happen, which earns its reward.
bool RouteDevCommand(std::string_view line) {
  // The whole line must match; a trailing blank makes it ordinary chat.
  if (line != "@qpx" && line != "@kf" && line != "@finishDown" && line != "@hs") return false;
  if (line == "@qpx") {
    if (ChatData::Instance) ChatData::Instance->SetMosterRealNameState(!ChatData::Instance->GetMosterRealNameState());
  } else if (line == "@kf") {
    Globals().IS_ON_CROSSSERVER = !Globals().IS_ON_CROSSSERVER;
    // Fired after the flag has flipped, so listeners that read it see the new state.
    GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceStateChange);
  } else if (line == "@finishDown") {
    if (CompleteBagCtrl::Instance) CompleteBagCtrl::Instance->OnFinishDownCommand();
  } else if (BagData::Instance) {
    BagData::Instance->isGmAutoRecord = true;
  }
  // A recognised switch counts as handled even when its target object does not exist, so it is not
  // sent as chat.
  return true;
}

}  // namespace

bool& ChatMsgInput::Is_Open_Send_CD() { return Globals().Slot<ChatMsgInputStatics>().Is_Open_Send_CD; }
// One microphone: the chat bar and the HUD's record buttons share one state.
int& ChatMsgInput::record_state() { return MainuiChat::record_state; }

// True means the line was consumed as a command, even a malformed one that did nothing, and the
// caller must not send it as chat.
bool ChatMsgInput::RouteCommandLine(std::string_view line) {
  if (line.starts_with(kGm)) {
    SendGmLine(line);
    return true;
  }
  if (line.size() >= kCmd.size() && line.starts_with(kCmd)) {
    const std::size_t blank = line.find(' ');
    // Only what follows the first blank is passed on; "/cmd" alone is consumed without running
    // anything.
    if (blank != std::string_view::npos && ClientCmdCtrl::Instance)
      ClientCmdCtrl::Instance->Cmd(line.substr(blank + 1));
    return true;
  }
  return RouteDevCommand(line);
}

int ChatMsgInput::TextLimit(int channel) {
  AgentAdapter* agent = AgentAdapter::Current();
  std::optional<std::map<int, int>> limits = GetTextLimitCfg(agent ? agent->GetSpid() : std::string());
  // A table that cannot be read and a channel without an entry both fall back to the general edit
  // limit.
  if (!limits) return CHAT_EDIT_MAX;
  auto it = limits->find(channel);
  return it == limits->end() ? CHAT_EDIT_MAX : it->second;
}

// The result tells the bar what to do with its text: Refused leaves it for another try, Cleared
// means the line was dropped or consumed as a command, and Sent means it went out. The order of
// checks matters, because the length limit comes before commands, and commands come before any
// channel check.
ChatMsgInput::SendResult ChatMsgInput::SendTextMsg(int channel, std::string_view line, std::string_view private_name) {
  const int limit = TextLimit(channel);
  // This counts characters, while the later check against MAX_CHAT_MSG_LEN counts bytes. Ten
  // characters of three bytes each are 10 here and 30 there.
  if (engine::utf8::Length(line) > static_cast<std::size_t>(limit)) {
    SysMsgCtrl::Float(FormatText(Language::Text("Chat", "ContentToLong"), limit));
    if (ChatData::Instance) ChatData::Instance->ClearInput();
    return SendResult::Cleared;
  }
  // Commands are taken before the channel checks, so they work during a cooldown or without a
  // private partner.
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
    // An unknown channel or a running cooldown refuses without a message; the send button already
    // shows the wait. Private chat does not pass through this check.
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
  // Formatting can leave nothing of a line that was not empty before, so emptiness is tested
  // again.
  if (text.empty()) {
    SysMsgCtrl::Float(Language::Text("Chat", "NilContent"));
    return SendResult::Refused;
  }
  const bool sent = channel == CHANNEL_TYPE::PRIVATE
                        ? ctrl->SendPrivateChatMsg(0, private_name, text, CHAT_CONTENT_TYPE::TEXT)
                        : ctrl->SendChannelChat(channel, text, CHAT_CONTENT_TYPE::TEXT);
  if (!sent) return SendResult::Refused;
  data.ClearInput();
  // The switch named Is_Open_Send_CD works the other way round: when it is true, no cooldown is
  // started.
  if (!Is_Open_Send_CD()) data.SetChannelCdEndTime(channel);
  if (TimeCtrl::Instance) TimeCtrl::Instance->SendTimeReq();
  return SendResult::Sent;
}

// ---------------------------------------------------------------------------- the bar

ChatMsgInput::ChatMsgInput(double w, double h, std::function<void()> callback)
    : width(w), height(h), send_callback(std::move(callback)) {
  SetName("chat_msg_input");
  SetContentSize({w, h});
  SetTouchEnabled(false);
  // The value is shared, so each new bar sets it again for all of them: debug runs have no send
  // cooldown.
  Is_Open_Send_CD() = Globals().IS_DEBUG;
  edit_view_ = engine::Layout::Create();
  edit_view_->SetName("chat_edit_view");
  edit_view_->SetContentSize({w, h});
  AddChild(edit_view_);
  on_uploading_ = ScopedBinding(GlobalEventSystem::Bind(ArmSoundEvent::ARMSOUND_UPLOADING, [](const std::string&) {}));
  // The handlers capture this; the scoped bindings are members, so they end with the bar.
  on_upload_complete_ = ScopedBinding(GlobalEventSystem::Bind(
      ArmSoundEvent::ARMSOUND_UPLOAD_COMPLETE, [this](const std::string& name) { OnUploadComplete(name); }));
  on_upload_error_ = ScopedBinding(GlobalEventSystem::Bind(ArmSoundEvent::ARMSOUND_UPLOAD_ERROR,
                                                           [this](const std::string& name) { OnUploadError(name); }));
}

ChatMsgInput::~ChatMsgInput() {
  cd_timer.Cancel();
  record_timer.Cancel();
  // A bar that dies recording gives the shared recorder back.
  if (own_record && record_state() == RecordState::Recording) {
    record_state() = RecordState::Free;
    if (AudioManager::Instance) AudioManager::Instance->StopMediaRecord();
  }
}

engine::Button* ChatMsgInput::CreateSendBtn(std::optional<double> x, std::optional<double> y) {
  // A second call returns the existing button and ignores its arguments; the other Create methods
  // here do the same.
  if (send_btn_) return send_btn_.get();
  send_btn_ = engine::Button::Create(ResPath::GetCommon("btn_4"));
  send_btn_->SetName("chat_send_btn");
  send_btn_->SetContentSize({110, 52});
  send_btn_->SetTitleText(Language::Text("Chat", "Send"));
  send_btn_->SetTitleFontSize(26);
  send_btn_->SetTitleColor(kSendTitleColour);
  // The default place is 100 units in from the right end, so a bar 600 wide puts the button at x =
  // 500, halfway up.
  send_btn_->SetPosition(x.value_or(width - 45 - 55), y.value_or(height / 2));
  send_btn_->AddClickEventListener([this](engine::Node*) { SendTextMsg(); });
  AddChild(send_btn_, 2);
  // A button made during a cooldown must show the remaining wait at once.
  ShowBtnCd();
  return send_btn_.get();
}

engine::EditBox* ChatMsgInput::CreateInputEdit(double x, double y, double w, double h) {
  if (edit_) return edit_.get();
  edit_ = engine::EditBox::Create({w, h}, ResPath::GetCommon("bg_input"));
  edit_->SetName("chat_input_edit");
  edit_->SetFontSize(20);
  edit_->SetListener([](engine::EditBox* box, engine::EditBox::Event event) {
    // Typing is held to the general limit; the channel's own limit is applied when the line is
    // sent.
    ChatData::ExamineEditTextNum(box, CHAT_EDIT_MAX, event);
  });
  edit_->SetAnchorPoint({0, 0.5});
  edit_->SetPosition(x, y);
  edit_view_->AddChild(edit_, 1);
  auto face = engine::ImageView::Create(ResPath::GetChat("img_chat_face"));
  face->SetName("img_chat_face");
  // The box is anchored at its left edge, so x + w is its right edge. With x = 10 and w = 300 the
  // icon sits at 286, inside the box.
  face->SetPosition(x + w - 24, y);
  face->SetTouchEnabled(true);
  face->AddClickEventListener([](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChatFace);
  });
  edit_view_->AddChild(face, 2);
  SetInputTextPlaceHolder();
  return edit_.get();
}

engine::Node* ChatMsgInput::CreateRecordBtn(double x, double y, double w, double h) {
  if (record_btn_) return record_btn_.get();
  record_btn_ = engine::ImageView::Create(ResPath::GetChat("btn_voice1"));
  record_btn_->SetName("chat_voice_btn");
  record_btn_->SetContentSize({std::min(w, 60.0), std::min(h, 60.0)});
  record_btn_->SetPosition(x, y);
  record_btn_->SetTouchEnabled(true);
  record_btn_->AddTouchEventListener(
      [this](engine::Node*, engine::TouchPhase phase, const engine::Touch& t) { OnBtnTouch(phase, t); });
  // The edit box and the voice button show side by side: no window switches the mode.
  AddChild(record_btn_, 2);
  ShowBtnCd();
  return record_btn_.get();
}

engine::Node* ChatMsgInput::CreateRecordState(double x, double y, double w, double h, bool with_bg) {
  if (record_state_view_) return record_state_view_.get();
  record_state_view_ = engine::Layout::Create();
  record_state_view_->SetName("chat_record_state");
  record_state_view_->SetContentSize({w, h});
  record_state_view_->SetAnchorPoint({0.5, 0.5});
  record_state_view_->SetPosition(x, y);
  if (with_bg) {
    record_state_view_->SetBackGroundColor({0, 0, 0});
    record_state_view_->SetBackGroundColorOpacity(128);
  }
  auto voice = engine::ImageView::Create(ResPath::GetChat("btn_big_voice1"));
  voice->SetPosition(w / 2, h / 2);
  record_state_view_->AddChild(voice);
  record_progress_ = engine::ProgressTimer::Create(ResPath::GetChat("btn_big_voice1_bar"));
  record_progress_->SetName("chat_record_progress");
  record_progress_->SetPosition(w / 2, h / 2);
  record_progress_->SetPercent(0);
  record_state_view_->AddChild(record_progress_, 1);
  record_text_ = engine::Text::Create("", 26);
  record_text_->SetPosition(w / 2, 24);
  record_state_view_->AddChild(record_text_, 2);
  // Stays hidden until OpenStateView shows it for a recording.
  record_state_view_->SetVisible(false);
  AddChild(record_state_view_, 10);
  return record_state_view_.get();
}

void ChatMsgInput::SetChannel(int channel) {
  curr_send_channel = channel;
  // Cooldown and level hint both depend on the channel, so both are refreshed after the new value
  // is stored.
  ShowBtnCd();
  SetInputTextPlaceHolder();
}

void ChatMsgInput::SetPrivateRoleName(std::string name) {
  private_role_name = std::move(name);
  SetInputTextPlaceHolder();
}

void ChatMsgInput::SetIsInputText(bool text_mode) {
  input_mode_is_text = text_mode;
  edit_view_->SetVisible(text_mode);
  if (record_btn_) record_btn_->SetVisible(!text_mode);
  // Switching the mode throws away the typed line, in the box and in ChatData.
  CleanInput();
}

void ChatMsgInput::SetInputTextPlaceHolder() {
  if (!edit_) return;
  // A private channel without a partner's name yet falls through to the general level hint.
  if (curr_send_channel == CHANNEL_TYPE::PRIVATE && !private_role_name.empty()) {
    edit_->SetPlaceHolder(FormatText(Language::Text("Chat", "InPutdefTxt2"), private_role_name));
    return;
  }
  const auto [level, vip] = ChatData::GetChatLimitLevelByChannel(curr_send_channel);
  // A VIP level of 0 means no VIP condition, so its clause is left out of the hint.
  const std::string vip_clause = vip > 0 ? FormatText(Language::Text("Chat", "InPutdefTxt3"), vip) : std::string();
  const std::string channel_name =
      Language::GetByKey("Chat", "Channel", std::to_string(curr_send_channel)).value_or(std::string());
  edit_->SetPlaceHolder(FormatText(Language::Text("Chat", "InPutdefTxt"), channel_name, level, vip_clause));
}

void ChatMsgInput::CleanInput() {
  if (edit_) edit_->SetText("");
  if (ChatData::Instance) ChatData::Instance->ClearInput();
}

ChatMsgInput::SendResult ChatMsgInput::SendTextMsg() {
  // The text is copied out before the item and face windows are closed, so the line sent is what
  // stood in the box at the press.
  const std::string text = edit_ ? edit_->GetText() : std::string();
  if (ChatCtrl::Instance) {
    ChatCtrl::Instance->CloseItem();
    ChatCtrl::Instance->CloseFace();
  }
  const SendResult result = SendTextMsg(curr_send_channel, text, private_role_name);
  // Refused skips both clean-ups, so the player can correct the line and send it again.
  if (result == SendResult::Cleared) CleanInput();
  if (result != SendResult::Sent) return result;
  CleanInput();
  ShowBtnCd();
  if (send_callback) send_callback();
  return result;
}

int ChatMsgInput::GetCdTime() const {
  // With the end at 105, a tick due at 102 that runs at 102.02 sees 2.98 left and still shows 3.
  // The small subtraction keeps a rounding error just above 3 from showing 4. Once the cooldown is
  // over the result is zero or negative, so callers compare with 0.
  if (!ChatData::Instance) return 0;
  // Whole seconds started: the once-a-second tick runs a frame late, and must still read its second.
  return static_cast<int>(
      std::ceil(ChatData::Instance->GetChannelCdEndTime(curr_send_channel) - Status::NowTime - 1e-6));
}

void ChatMsgInput::SetCdTime() {
  if (Is_Open_Send_CD()) return;
  if (ChatData::Instance) ChatData::Instance->SetChannelCdEndTime(curr_send_channel);
  ShowBtnCd();
}

void ChatMsgInput::ShowBtnCd() {
  if (!send_btn_ && !record_btn_) return;
  // The old countdown goes first, since the channel and its remaining time may have changed.
  cd_timer.Cancel();
  const int left = GetCdTime();
  if (record_btn_) record_btn_->SetTouchEnabled(left <= 0);
  UpdateBtnCd();
  // One tick for each second left: from 3 the button reads 3, then 2, then 1, and the third tick
  // restores it.
  if (left > 0) cd_timer = GlobalTimerQuest::AddTimesTimer([this] { UpdateBtnCd(); }, 1, left);
}

void ChatMsgInput::UpdateBtnCd() {
  const int left = GetCdTime();
  if (left <= 0) {
    // This gives the voice button back when the countdown ends; ShowBtnCd had disabled it.
    if (record_btn_) record_btn_->SetTouchEnabled(true);
    if (send_btn_) send_btn_->SetTitleText(Language::Text("Chat", "Send"));
    cd_timer.Cancel();
    return;
  }
  if (send_btn_) send_btn_->SetTitleText(Language::Text("Chat", "Wait") + "(" + std::to_string(left) + ")");
}

// ---------------------------------------------------------------------------- the recorder

void ChatMsgInput::OnBtnTouch(engine::TouchPhase phase, const engine::Touch& touch) {
  if (!record_btn_) return;
  // Measured on the screen: the pressed button grows, its own units shrink.
  const engine::Rect box = record_btn_->GetBoundingBoxInWorld();
  // Only the vertical distance from the button's middle counts, so sliding sideways does not
  // cancel.
  const bool away = std::abs(touch.location.y - (box.origin.y + box.size.height / 2)) > kSlideOut;
  switch (phase) {
    case engine::TouchPhase::Began:
      record_btn_->SetScale(1.03);
      Start();
      break;
    case engine::TouchPhase::Moved:
      // Sliding away drops the recording at once. The later release calls Finish again, which does
      // nothing, and sliding back does not resume it.
      if (away) Finish(false);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      record_btn_->SetScale(1);
      Finish(!away);
      break;
  }
}

void ChatMsgInput::Start() {
  const int channel = curr_send_channel;
  // Checks that need no microphone come first, so a refused press never touches the recorder.
  if (!ChatData::ExamineChannelRule(channel, CHAT_CONTENT_TYPE::AUDIO)) return;
  if (channel == CHANNEL_TYPE::PRIVATE && private_role_id == 0) {
    FloatChat("CorrentObj");
    return;
  }
  if (GetCdTime() > 0) return;
  // Another button may be using the shared recorder; this press is then ignored without a message.
  if (record_state() != RecordState::Free) return;
  if (!AudioManager::Instance || !AudioManager::Instance->StartMediaRecord()) {
    FloatChat(ChatRecordMgr::StartFailTextKey());
    return;
  }
  record_state() = RecordState::Recording;
  // Set only after the recorder has really started, so Finish and the destructor act for this bar
  // alone.
  own_record = true;
  record_start_time = Status::NowTime;
  OpenStateView();
}

void ChatMsgInput::Finish(bool send) {
  // Lets Finish be called more than once for a recording: after the time limit has ended it,
  // lifting the finger finds own_record false and sends nothing twice.
  if (!own_record || record_state() != RecordState::Recording) return;
  own_record = false;
  CloseStateView();
  if (!send) {
    // A cancelled recording is stopped and its file name ignored, so nothing is uploaded.
    record_state() = RecordState::Free;
    if (AudioManager::Instance) AudioManager::Instance->StopMediaRecord();
    return;
  }
  record_state() = RecordState::Uploading;
  OnSoundUpLoadingHandler();
}

void ChatMsgInput::OpenStateView() {
  if (ViewManager::Instance) {
    ViewManager::Instance->Close(ViewName::ChatFace);
    ViewManager::Instance->Close(ViewName::ChatItem);
  }
  // Without a state view no ticks run, so the time limit does not apply and the touch alone ends
  // the recording.
  if (!record_state_view_ || record_state_view_->IsVisible()) return;
  record_state_view_->SetVisible(true);
  record_open_time = Status::NowTime;
  // The first tick is drawn at once, so the ring does not start from the last recording's value.
  RecordTick();
  record_timer = GlobalTimerQuest::AddRunQuest([this] { RecordTick(); }, 0);
}

void ChatMsgInput::RecordTick() {
  // The ticks follow the clock, so the hundredth (7.92 s after the press) does not drift with
  // the frame rate.
  const int done = 1 + static_cast<int>(std::floor((Status::NowTime - record_open_time) / kRecordTick + 1e-6));
  // The leading 1 counts the press itself as the first tick, so the hundredth comes after 99
  // intervals. The cap keeps a late frame from pushing the ring past full.
  const int ticks = std::min(done, kRecordTicks);
  second_time = ticks * kRecordTick;
  if (record_progress_) record_progress_->SetPercent(100.0 * ticks / kRecordTicks);
  // Reaching the limit sends the recording as if the button had been released on it.
  if (ticks == kRecordTicks) Finish(true);
}

void ChatMsgInput::CloseStateView() {
  record_timer.Cancel();
  if (record_state_view_) record_state_view_->SetVisible(false);
}

void ChatMsgInput::OnSoundUpLoadingHandler() {
  // Stopping the recorder is also what yields the file name, so it comes before any check.
  const std::string recorded = AudioManager::Instance ? AudioManager::Instance->StopMediaRecord() : std::string();
  std::optional<std::filesystem::path> file;
  if (!recorded.empty()) file = ChatRecordMgr::CheckRecordedFile(recorded);
  // The length is in whole tenths, rounded down: 2.37 s gives 23. The small addition keeps an
  // exact tenth from falling to the one below through rounding error.
  const int tenths = static_cast<int>(std::floor((Status::NowTime - record_start_time) * 10 + 1e-6));
  // Freed before the checks below, so none of their early returns leaves the recorder blocked, and
  // a new recording need not wait for the upload.
  record_state() = RecordState::Free;
  if (!file) {
    FloatChat("RecordFail");
    return;
  }
  // Ten tenths is the least accepted: 0.95 s gives 9 and is refused, 1.0 s gives 10 and passes.
  if (tenths < 10) {
    FloatChat("RecordToShort");
    return;
  }
  const std::int64_t role = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().cur_role_id : 0;
  // Time, role and length make up the name. At server second 1000, role 42 with 2.3 s gives
  // "sound_1000_42_23.amr".
  sound_name = "sound_" + std::to_string(TimeCtrl::ServerNowSeconds()) + "_" + std::to_string(role) + "_" +
               std::to_string(tenths) + ".amr";
  ArmSound* sound =
      ChatRecordMgr::Instance ? ChatRecordMgr::Instance->AddSoundByName(sound_name, curr_send_channel) : nullptr;
  if (!sound) return;
  // The channel is noted under the name before the upload starts, so the completion handler can
  // find it even if the player has changed channel meanwhile.
  sound_channels[sound_name] = curr_send_channel;
  sound->UpLoad(*file);
}

void ChatMsgInput::SendSoundMsg(int channel, const std::string& name) {
  if (!ChatCtrl::Instance) return;
  const bool sent =
      channel == CHANNEL_TYPE::PRIVATE
          ? ChatCtrl::Instance->SendPrivateChatMsg(private_role_id, private_role_name, name, CHAT_CONTENT_TYPE::AUDIO)
          : ChatCtrl::Instance->SendChannelChat(channel, name, CHAT_CONTENT_TYPE::AUDIO);
  // A refused send starts no cooldown and does not run the callback.
  if (!sent) return;
  SetCdTime();
  if (send_callback) send_callback();
}

void ChatMsgInput::OnUploadComplete(const std::string& name) {
  auto it = sound_channels.find(name);
  // The event reaches every bar that is bound to it; a name this bar did not upload is not its to
  // send.
  if (it == sound_channels.end()) return;
  const int channel = it->second;
  // Removed before sending, so a repeated event for the same name sends nothing more.
  sound_channels.erase(it);
  SendSoundMsg(channel, name);
}

void ChatMsgInput::OnUploadError(const std::string& name) {
  // Erasing doubles as the ownership test: zero removed means another bar's upload, and no message
  // is shown here.
  if (sound_channels.erase(name) == 0) return;
  FloatChat("RecordFail");
}

void ChatMsgInput::SetPrivateTarget(std::int64_t role_id, std::string_view name) {
  // Start refuses a private recording while this id is 0, so a voice message needs this call,
  // whereas a text needs only the name.
  private_role_id = role_id;
  SetPrivateRoleName(std::string(name));
}
