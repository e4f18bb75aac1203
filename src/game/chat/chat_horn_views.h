#pragma once
// The small windows around the chat window: the channel menu, the horn input window
// (ChatTrupet) and the horn pop-up that chooses between the small and the big horn.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/common/alert.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/singleton_slot.h"

class Tabbar;
namespace engine {
class EditBox;
}

// A column of channel buttons; the chosen channel goes to the caller and the menu closes.
class ChannelSelectView : public XuiBaseView, public Singleton<ChannelSelectView, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChannelSelectView]:Attempt to create singleton twice!";
  static constexpr double kRowHeight = 60;
  static constexpr double kWidth = 160;

  ChannelSelectView();
  ~ChannelSelectView() override;

  void OpenSelectChannel(std::function<void(int channel)> callback);
  // The channels in the menu, bottom first (decided at the first load).
  const std::vector<int>& GetChannels() const { return channels_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnChoose(int channel);

  std::function<void(int)> callback_;
  std::vector<int> channels_;
};

// The horn input: its line goes out on the horn channel; "/gm" and "/cmd" lines are commands.
class ChatTrumpetView : public XuiBaseView {
 public:
  ChatTrumpetView();
  ~ChatTrumpetView() override;

  engine::EditBox* GetTrumpetInfo() const { return edit_.get(); }
  void SendInfoMessage();
  void ClearInput();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void RefreshHint();
  void OnClickPos();

  engine::RefPtr<engine::EditBox> edit_;
};

namespace TransmitType {
inline constexpr int xiaolaba = 1;  // the small horn
inline constexpr int dalaba = 2;    // the big horn
}  // namespace TransmitType

// Small or big horn with a line; without the horn item it asks to pay gold instead.
class ChatTransmitPopView : public XuiBaseView {
 public:
  static constexpr int kSmallHornItem = 26908;
  static constexpr int kBigHornItem = 26907;
  static constexpr int kSmallHornGold = 10;
  static constexpr int kBigHornGold = 30;

  ChatTransmitPopView();
  ~ChatTransmitPopView() override;

  void OpenTransmitPop(int type);
  bool IsTransmitOpen() const { return is_showing_; }
  engine::EditBox* GetEditText();
  void ClearInput();
  void SendTransmitMsg();
  int GetTransmitType() const { return transmit_type_; }
  Alert* GetGoldAlert(int type) const { return type == TransmitType::dalaba ? big_alert_.get() : small_alert_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SelectType(int type);

  int transmit_type_ = -1;
  bool is_showing_ = false;
  ViewPtr<Alert> small_alert_;
  ViewPtr<Alert> big_alert_;
  std::string pending_text_;
};
