#pragma once
// The chat input bar: an edit box whose placeholder names the channel's level requirement, a
// send button that counts the channel's cool-down down, and a hold-to-talk voice button with
// its recording overlay. Its statics are what the bar and the horn input do with a typed line
// before it goes out: a "/gm" line is a game-master command, a "/cmd" line belongs to the
// developer console; neither is sent as chat.
#include <functional>
#include <map>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/events/chat_types.h"
#include "game/common/base_render.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

namespace engine {
class EditBox;
class ProgressTimer;
}  // namespace engine

class ChatMsgInput : public BaseRender {
 public:
  // While true, sending a message starts no channel cool-down. A chat input bar sets it to
  // IS_DEBUG when it is built.
  static bool& Is_Open_Send_CD();

  // The hidden commands of both inputs ("/gm", "/cmd", and in a development build "@qpx",
  // "@kf", "@finishDown", "@hs"): true when the line was one of those (handled here, and the
  // input is to be cleared without sending).
  static bool RouteCommandLine(std::string_view line);

  // What became of a typed line.
  enum class SendResult { Sent, Refused, Cleared };
  // The chat input's send: the channel's length limit, the command tests, the channel's
  // cool-down, the link limits and the conversion, then the line as chat. Only a line that
  // went out (or a command, or an over-long line) clears the input; only a sent line starts
  // the channel's cool-down.
  static SendResult SendTextMsg(int channel, std::string_view line, std::string_view private_name = {});
  // The channel's most characters, 60 when no table lists it.
  static int TextLimit(int channel);

  // The recorder state the chat bars share with the HUD's record buttons (a RecordState value).
  static int& record_state();

  ChatMsgInput(double width, double height, std::function<void()> send_callback = nullptr);
  ~ChatMsgInput() override;

  // Widgets, made on demand by the owner; positions in the bar's space.
  engine::Button* CreateSendBtn(std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt);
  engine::EditBox* CreateInputEdit(double x, double y, double width, double height);
  engine::Node* CreateRecordBtn(double x, double y, double width, double height);
  engine::Node* CreateRecordState(double x, double y, double width, double height, bool with_bg);

  engine::Node* GetView() { return this; }
  engine::EditBox* GetInputEdit() const { return edit_.get(); }
  engine::Button* GetSendBtn() const { return send_btn_.get(); }
  engine::Node* GetRecordBtn() const { return record_btn_.get(); }
  engine::Node* GetRecordStateView() const { return record_state_view_.get(); }

  void SetChannel(int channel);
  int GetChannel() const { return curr_send_channel; }
  void SetPrivateRoleName(std::string name);
  // The partner the private line goes to, set with both his role id and his name.
  void SetPrivateTarget(std::int64_t role_id, std::string_view name);
  std::int64_t GetPrivateRoleId() const { return private_role_id; }
  const std::string& GetPrivateRoleName() const { return private_role_name; }
  bool IsPrivate() const { return curr_send_channel == CHANNEL_TYPE::PRIVATE; }
  bool IsInputText() const { return input_mode_is_text; }
  void SetIsInputText(bool text_mode);
  void SetInputTextPlaceHolder();

  // The send button's action on the edit box's text.
  SendResult SendTextMsg();
  void CleanInput();

  // Seconds of the channel's cool-down left, a started second counting whole (0 or less when
  // none runs).
  int GetCdTime() const;
  void SetCdTime();
  void ShowBtnCd();
  void UpdateBtnCd();
  void ClearCdTimer() { cd_timer.Cancel(); }

  // The voice button: a press records, a lift within 100 units (vertically) of its middle
  // uploads and posts the recording, farther away drops it; 8 s of recording send by themselves.
  void OnBtnTouch(engine::TouchPhase phase, const engine::Touch& touch);
  void Start();
  void Finish(bool send);
  void OpenStateView();
  void CloseStateView();
  void OnSoundUpLoadingHandler();
  void SendSoundMsg(int channel, const std::string& name);
  void OnUploadComplete(const std::string& name);
  void OnUploadError(const std::string& name);
  const std::map<std::string, int>& GetSoundChannels() const { return sound_channels; }

  const char* Kind() const override { return "ChatMsgInput"; }

  static constexpr double kRecordTick = 0.08;
  static constexpr int kRecordTicks = 100;
  static constexpr double kSlideOut = 100;

 private:
  void RecordTick();

  double width = 0;
  double height = 0;
  std::function<void()> send_callback;
  bool input_mode_is_text = true;
  int curr_send_channel = -1;
  std::string private_role_name;
  std::int64_t private_role_id = 0;
  TimerHandle cd_timer;
  TimerHandle record_timer;
  double record_start_time = 0;
  double record_open_time = 0;
  double second_time = 0;
  bool own_record = false;
  std::string sound_name;
  std::map<std::string, int> sound_channels;
  engine::RefPtr<engine::Layout> edit_view_;
  engine::RefPtr<engine::EditBox> edit_;
  engine::RefPtr<engine::Button> send_btn_;
  engine::RefPtr<engine::ImageView> record_btn_;
  engine::RefPtr<engine::Layout> record_state_view_;
  engine::RefPtr<engine::ProgressTimer> record_progress_;
  engine::RefPtr<engine::Text> record_text_;
  ScopedBinding on_uploading_, on_upload_complete_, on_upload_error_;
};
