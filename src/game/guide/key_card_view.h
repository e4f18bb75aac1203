#pragma once
// The shared part of the quick cards: a small synchronous window at the right of the screen
// that slides up while fading in, and leaves towards the HUD's chat strip while fading out.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "game/common/xui_base_view.h"

class KeyCardView : public XuiBaseView {
 public:
  static constexpr const char* kSheet = "res/xui/quick_use_equip.png";
  static constexpr const char* kLayout = "itemtip_ui_cfg";
  static constexpr double kSlideTime = 0.2;

  // A tap on the card or its button: the card's action once, then the closing slide.
  virtual void OnClickEquip() = 0;
  // The close button: the closing slide without the action.
  virtual void HandClose() = 0;

  bool IsClicked() const { return is_clicked_; }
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

  bool is_clicked_ = false;
  bool is_sliding_ = false;
};

// An item name without its square-bracketed parts ("[极品]屠龙刀" -> "屠龙刀").
std::string TrimBracketParts(std::string_view name);
// An item config's colour number as the six hexadecimal digits Str2C3b reads.
std::string ItemColourText(std::uint32_t color);
