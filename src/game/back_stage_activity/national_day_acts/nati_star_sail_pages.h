#pragma once
// The national window's star-sail packs sold for gold, and the two pages that only lead on: the
// red-envelope rain (a teleport) and the multi-time charge (the recharge window).
#include <memory>
#include <string>

#include "game/common/activity_set_window.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class NatiBackStageStarSailGiftPage : public ActivityPage {
 public:
  ~NatiBackStageStarSailGiftPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushTime();
  ListView* GetList() const { return list_.get(); }
  bool TimerRuns() const { return timer_.Active(); }

 private:
  void FlushList();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding data_event_;
  TimerHandle timer_;
};

class BackStageStarSailGiftRender : public LayoutCell {
 public:
  explicit BackStageStarSailGiftRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 110}) {}
  const char* Kind() const override { return "BackStageStarSailGiftRender"; }
  ListView* GetAwards() const { return awards_.get(); }
  engine::Node* Part(std::string_view name) const { return FindNode(name); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// A page with the act's remaining time and one go button; the button closes the national
// window, then leads on.
class NatiGoOnPage : public ActivityPage {
 public:
  NatiGoOnPage(int act_id, std::string button, std::string time_text)
      : act_id_(act_id), button_(std::move(button)), time_text_(std::move(time_text)) {}
  ~NatiGoOnPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  void FlushTime();
  void OnClickGo();
  bool TimerRuns() const { return timer_.Active(); }

 protected:
  virtual void GoOn() = 0;

 private:
  int act_id_;
  std::string button_, time_text_;
  XuiBaseView* view_ = nullptr;
  TimerHandle timer_;
};

class NatiBackStageRedEnvelopRainPage : public NatiGoOnPage {
 public:
  static constexpr int kTeleport = 186;
  NatiBackStageRedEnvelopRainPage();

 protected:
  void GoOn() override;
};

class NatiBackStageMultiTimeChargePage : public NatiGoOnPage {
 public:
  NatiBackStageMultiTimeChargePage();

 protected:
  void GoOn() override;
};
