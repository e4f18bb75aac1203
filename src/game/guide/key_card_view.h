#pragma once
// The shared part of the quick cards: a small synchronous window at the right of the screen
// that slides up while fading in, and leaves towards the HUD's chat strip while fading out.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/ref.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class BaseCell;

class KeyCardView : public XuiBaseView {
 public:
  static constexpr const char* kSheet = "res/xui/quick_use_equip.png";
  static constexpr const char* kLayout = "itemtip_ui_cfg";
  static constexpr double kSlideTime = 0.2;

  ~KeyCardView() override;

  // A tap on the card or its button: the card's action once, then the closing slide.
  virtual void OnClickEquip() = 0;
  // The close button: the closing slide without the action.
  virtual void HandClose() = 0;

  bool IsClicked() const { return is_clicked_; }
  int GetCountdown() const { return countdown_; }
  BaseCell* GetCell() const { return cell_.get(); }
  bool IsSliding() const { return is_sliding_; }

 protected:
  KeyCardView(std::string_view name, int record);

  // Puts the card's centre at `from`, transparent, and moves it to `to` while it fades in.
  void SlideIn(engine::Vec2 from, engine::Vec2 to);
  // When the card is open: moves it towards the chat strip while it fades out, then closes it
  // through the base close and runs `done`.
  void SlideOut(std::function<void()> done);
  // A card filled again while it leaves closes at once, so its slide cannot close the new fill.
  void StopSlideOut();
  // Taps on the node run the card's action (the button and the card's background).
  void BindAction(engine::Node* node);
  void BindHandClose(engine::Node* node);
  static double ScreenWidth();
  // The item cell at the placeholder of the panel, made on the first load.
  void MakeCell(std::string_view panel, std::string_view placeholder, const char* name = nullptr);
  // Counts down from `from`: the button shows the label with the count at once, then once a
  // second for 5 s; at 0 the card acts.
  void StartCountdown(int from, int label, std::string_view button);
  void ReleaseCell();

  bool is_clicked_ = false;
  bool is_sliding_ = false;
  int countdown_ = 0;
  TimerHandle timer_;
  engine::RefPtr<BaseCell> cell_;

 private:
  void UpdateBtnLabel();

  int label_ = 0;
  std::string button_;
};

// An item name without its square-bracketed parts ("[极品]屠龙刀" -> "屠龙刀").
std::string TrimBracketParts(std::string_view name);
// An item config's colour number as the six hexadecimal digits Str2C3b reads.
std::string ItemColourText(std::uint32_t color);
