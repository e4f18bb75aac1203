#pragma once
// Floating texts for the player (through SystemHint: errors in the middle of the screen,
// notices at the top right, the rolling marquee), the server's result codes dispatched to the
// callbacks features registered, and game-master commands.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "game/common/base_controller.h"
#include "game/sysmsg/system_hint.h"
#include "runtime/singleton_slot.h"
#include "sysmsg.pb.h"

class SysMsgCtrl : public BaseController, public Singleton<SysMsgCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr int kFloatGroup = SystemHint::kFloatGroup;
  static constexpr double kFloatSeconds = SystemHint::kFloatSeconds;
  static constexpr int kMaxShown = SystemHint::kMaxShown;
  static constexpr double kFontSize = SystemHint::kFontSize;
  static constexpr double kLineStep = SystemHint::kLineStep;

  SysMsgCtrl();

  static constexpr std::string_view kTwiceText = "[SysMsgCtrl]:Attempt to create singleton twice!";

  // The text is markup from tables; text from players is escaped by the caller. The flag is
  // accepted as callers pass it; both forms float the same way (SystemHint's layout text).
  void ErrorRemind(std::string_view text, bool flag = false);
  // ErrorRemind on the running instance; without one the text is only logged.
  static void Float(std::string_view text);
  void FloatingTopRightText(std::string_view text);
  // The centre marquee (priorities of GUNDONGYOUXIAN).
  void RollingEffect(std::string_view text, int priority, int effect = 0);
  // The diamonds a recharge card brought, as a floating label.
  void ShowRealChargeCardEff(std::int64_t amount);
  void SendGmCommand(std::string_view type, std::string_view text);

  // A result code from the server: its text from the named table ErrorInfo floats as an error
  // (a code without a row floats nothing and is logged once), then the callbacks registered
  // for the code run. Answers whether there was a callback.
  bool OnErrNum(int err_num);
  void OnErrorCode(const SCErrorCode& msg);
  static constexpr std::string_view kErrorInfoTable = "ErrorInfo";
  static std::optional<std::string> ErrorInfoText(int err_num);

  SystemHint& GetSystemHint() { return *hint_; }
  // Where the texts float (created on first use, under the game scene when there is one).
  engine::Node* GetFloatLayer() { return hint_->GetFloatLayer(); }
  // The texts shown now, oldest first.
  std::vector<engine::RichText*> GetErrorTexts() const { return hint_->GetLayoutTexts(); }
  std::vector<engine::RichText*> GetTopRightTexts() const { return hint_->GetTopRightTexts(); }
  std::vector<engine::RichText*> GetLabelTexts() const { return hint_->GetLabels(); }

 private:
  std::unique_ptr<SystemHint> hint_ = std::make_unique<SystemHint>();
};
