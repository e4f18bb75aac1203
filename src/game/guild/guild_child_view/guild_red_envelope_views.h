#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text.h"
#include "game/common/num_keypad.h"
#include "game/guild/guild_child_view/guild_sound_popup.h"

// Sending an envelope: an amount and a number of shares, each with a keypad and steppers, and a
// short remark. The server decides whether the sender can pay.
class GuildRedEnVelopeView : public GuildSoundPopup {
 public:
  // The longest remark, in characters.
  static constexpr std::size_t PUBLISH_WORD_SIZE = 64;
  static constexpr std::int64_t kGoldStep = 100;
  static constexpr int kNumStep = 5;
  static constexpr int kVipNoticeBelow = 7;

  GuildRedEnVelopeView();

  void AddGold(int sign);
  void AddNum(int sign);
  void OpenGoldKeypad();
  void OpenNumKeypad();
  void OnGoldKeypad(int value);
  void OnNumKeypad(int value);
  void OnSend();
  void OnRemarkEvent(engine::EditBox::Event event);

  std::optional<std::int64_t> GetGold() const { return gold_; }
  std::optional<int> GetNum() const { return num_; }
  const std::string& GetRemark() const { return remark_; }
  engine::EditBox* GetEditBox() const { return edit_box_.get(); }
  NumKeypad* GetGoldKeypad() const { return gold_keypad_.get(); }
  NumKeypad* GetNumKeypad() const { return num_keypad_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void ShowValues();
  void ShowRemark(const std::string& text, bool filtered);

  std::optional<std::int64_t> gold_;
  std::optional<int> num_;
  std::string remark_, edit_start_;
  bool edited_ = false;
  engine::RefPtr<engine::EditBox> edit_box_;
  engine::RefPtr<NumKeypad> gold_keypad_, num_keypad_;
};

// Grabbing one waiting envelope: what is left in it, its sender and remark, and the grab button.
class GuildRobRedView : public GuildSoundPopup {
 public:
  GuildRobRedView();
  void SetData(int red_envelope_pos);
  int GetPos() const { return pos_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;

 private:
  int pos_ = 0;
};
