#pragma once
// Floating texts for the player (errors in the middle of the screen, notices at the top right)
// and the dispatch of server error numbers to the callbacks features registered.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/text.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class SysMsgCtrl : public BaseController, public Singleton<SysMsgCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  // The render group of the floating texts: above every window.
  static constexpr int kFloatGroup = 1000;
  static constexpr double kFloatSeconds = 2.0;  // from appearing to gone
  static constexpr int kMaxShown = 4;            // per kind; the oldest goes first
  static constexpr double kFontSize = 22;
  static constexpr double kLineStep = 32;        // older texts move up by this

  ~SysMsgCtrl() override;

  static constexpr std::string_view kTwiceText = "[SysMsgCtrl]:Attempt to create singleton twice!";

  // The text is markup from tables; text from players is escaped by the caller. The flag is
  // accepted as callers pass it; both forms float the same way.
  void ErrorRemind(std::string_view text, bool flag = false);
  // ErrorRemind on the running instance; without one the text is only logged.
  static void Float(std::string_view text);
  void FloatingTopRightText(std::string_view text);

  // A result code from the server: its text from the named table ErrorInfo floats as an error
  // (codes without a row float nothing), then the callbacks registered for the code run.
  // Answers whether there was a callback.
  bool OnErrNum(int err_num);
  static constexpr std::string_view kErrorInfoTable = "ErrorInfo";
  static std::optional<std::string> ErrorInfoText(int err_num);

  // Where the texts float (created on first use, under the game scene when there is one).
  engine::Node* GetFloatLayer();
  // The texts shown now, oldest first.
  std::vector<engine::RichText*> GetErrorTexts() const;
  std::vector<engine::RichText*> GetTopRightTexts() const;

 private:
  struct Floating {
    engine::RefPtr<engine::RichText> node;
    TimerHandle remove;
  };
  void Float(std::vector<Floating>& list, std::string_view text, engine::Vec2 base, engine::Vec2 anchor);
  void Drop(std::vector<Floating>& list, engine::RichText* node);
  static std::vector<engine::RichText*> Nodes(const std::vector<Floating>& list);

  engine::RefPtr<engine::Node> layer_;
  std::vector<Floating> errors_;
  std::vector<Floating> top_right_;
};
