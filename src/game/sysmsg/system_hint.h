#pragma once
// The floating texts over the game: hints in the middle of the screen (errors among them),
// labels below them, notices at the top right, and the rolling marquee across the centre,
// which shows one text at a time by priority. Owned by SysMsgCtrl, which forwards to it.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

// Priorities of the rolling marquee: a higher one replaces the text shown.
namespace GUNDONGYOUXIAN {
inline constexpr int HEARSAY_TYPE = 1;
inline constexpr int SPE_ROLE_TIP_EFFECT = 2;
}  // namespace GUNDONGYOUXIAN

class SystemHint : public Singleton<SystemHint, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SystemHint]:Attempt to create singleton twice!";
  // The render group of the floating texts: above every window.
  static constexpr int kFloatGroup = 1000;
  static constexpr double kFloatSeconds = 2.0;  // from appearing to gone
  static constexpr int kMaxShown = 4;           // per kind; the oldest goes first
  static constexpr double kFontSize = 22;
  static constexpr double kLineStep = 32;  // older texts move up by this
  // The marquee: a band this wide in the upper middle, crossed at this speed.
  static constexpr double kRollWidth = 700;
  static constexpr double kRollHeight = 40;
  static constexpr double kRollSpeed = 120;  // pixels a second
  static constexpr std::size_t kMaxRollWaiting = 10;
  static constexpr const char* kRollBandName = "sys_rolling_band";

  struct Rolling {
    std::string text;
    int priority = 0;
    int effect = 0;  // a UI effect played behind the text; 0 for none
  };

  SystemHint() = default;
  ~SystemHint();

  // The texts are markup from tables; text from players is escaped by the caller.
  void FloatingLayoutText(std::string_view text);
  void FloatingLabel(std::string_view text);
  void FloatingTopRightText(std::string_view text);
  // Shows the text on the marquee: a higher priority than the text shown replaces it at once;
  // any other waits behind the waiting texts of its priority and above. At most
  // kMaxRollWaiting wait; past that the newest of the lowest priority is dropped.
  void RollingEffect(std::string_view text, int priority, int effect = 0);

  // Where the texts float (created on first use, under the game scene when there is one).
  engine::Node* GetFloatLayer();
  // The texts shown now, oldest first.
  std::vector<engine::RichText*> GetLayoutTexts() const { return Nodes(layout_texts_); }
  std::vector<engine::RichText*> GetLabels() const { return Nodes(labels_); }
  std::vector<engine::RichText*> GetTopRightTexts() const { return Nodes(top_right_); }
  // The marquee's text now, and those waiting in the order they will show.
  const std::optional<Rolling>& GetRolling() const { return rolling_; }
  const std::deque<Rolling>& GetRollingQueue() const { return roll_waiting_; }
  engine::RichText* GetRollingNode() const { return roll_text_.get(); }

 private:
  struct Floating {
    engine::RefPtr<engine::RichText> node;
    TimerHandle remove;
  };
  void Float(std::vector<Floating>& list, std::string_view text, engine::Vec2 base, engine::Vec2 anchor);
  void Drop(std::vector<Floating>& list, engine::RichText* node);
  static std::vector<engine::RichText*> Nodes(const std::vector<Floating>& list);
  static void Discard(engine::RefPtr<engine::Node> node);
  engine::Size Screen() const;

  void ShowRolling(Rolling r);
  void NextRolling();

  engine::RefPtr<engine::Node> layer_;
  std::vector<Floating> layout_texts_;
  std::vector<Floating> labels_;
  std::vector<Floating> top_right_;

  engine::RefPtr<engine::Layout> roll_band_;
  engine::RefPtr<engine::RichText> roll_text_;
  engine::RefPtr<engine::AnimSprite> roll_effect_;
  std::optional<Rolling> rolling_;
  std::deque<Rolling> roll_waiting_;
  TimerHandle roll_end_;
};
