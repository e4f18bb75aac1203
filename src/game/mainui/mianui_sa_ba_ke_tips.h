#pragma once
// The siege bubble beside the siege icon: a sign-up reminder for guild leaders and, once per
// siege, the start notice. The icon bar's siege check drives it with the seconds between its
// runs; every check hides it first, so the reminder is shown again on each check while it holds.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "runtime/event_system.h"

class MianuiSaBaKeTips {
 public:
  // The counter starts full, so the first check may remind at once.
  static constexpr double kRemindEvery = 3600;

  MianuiSaBaKeTips() = default;
  ~MianuiSaBaKeTips() { DeleteMe(); }
  MianuiSaBaKeTips(const MianuiSaBaKeTips&) = delete;
  MianuiSaBaKeTips& operator=(const MianuiSaBaKeTips&) = delete;

  // Builds the hidden bubble on the layer.
  void Init(engine::Node* text_layer);
  void DeleteMe();
  void SetPos(double x, double y);
  // Shows or hides the bubble's content (the arrow folds it away with the icons).
  void SetTipsVisible(bool flag);
  // Adds the seconds to the counter and decides again what the bubble says.
  void OnCheck(double seconds);
  void OnCheckTime();
  void OnCheckBaoMingTips();
  void OnClickBg();
  void OnClickCloseBtn();

  bool IsShown() const { return root_ && root_->IsVisible(); }
  const std::string& GetMessage() const { return text_; }
  bool IsMessageVisible() const { return content_ && content_->IsVisible(); }
  double GetCounter() const { return counter_; }
  bool IsStartNoticeGiven() const { return start_notice_shown_; }
  engine::Node* GetRoot() const { return root_.get(); }
  engine::Node* GetCloseBtn() const { return close_btn_.get(); }

 private:
  void Show(const std::string& text);
  void Hide();
  void SetText(const std::string& text);

  std::vector<ScopedBinding> bindings_;
  engine::RefPtr<engine::Layout> root_, content_;
  engine::RefPtr<engine::RichText> msg_;
  std::string text_;
  engine::RefPtr<engine::Button> close_btn_;
  double counter_ = kRemindEvery;
  bool start_notice_shown_ = false;
};
