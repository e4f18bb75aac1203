#pragma once
// One activity page serves both activity frameworks (back-stage and operated) through this:
// which table holds its texts, how it sends, the schedule record's description and remaining
// time, and which of two same-named events it binds. A kind's own state is not read here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageActivityData;
class OperateActivityData;
class XuiBaseView;

enum class ActFramework { BackStage, Operated };

// The fields of one operation; a missing field (pages name only those they send) takes the
// framework's own default.
struct ActOpr {
  std::optional<int> award_index{};
  std::optional<int> oper_type{};
  std::optional<int> oper_time{};
  std::optional<std::int64_t> dindan_id{};
  std::optional<std::int64_t> role_id{};
  std::optional<int> join_type{};
};

struct ActivitySource {
  ActFramework framework = ActFramework::BackStage;
  int act_id = 0;

  bool IsOperated() const { return framework == ActFramework::Operated; }

  // The frameworks' models; nothing while their controller is not made.
  static BackStageActivityData* BackStageData();
  static OperateActivityData* OperatedData();

  // "BackStageActivity" or "OperateActivity".
  std::string_view LangModule() const;
  // The key's text of the framework's table (the key itself when missing).
  std::string Lang(std::string_view key) const;
  // Entry n of the key's list; the key itself when missing.
  std::string LangAt(std::string_view key, int n) const;
  std::optional<std::string> LangGet(std::string_view key, int n) const;

  // Back-stage: the open instance's command id, nothing once the act has closed; operated: 0.
  std::optional<int> CmdId() const;
  bool CanSend() const;
  // Both send nothing without a command id or a controller.
  void Operate(const ActOpr& opr = {}) const;
  void AskData() const;

  bool IsOpen() const;
  // The schedule record's description; "" without a record.
  std::string ActDesc() const;
  // The framework's remaining-time text of the act; "" once over or without a record.
  std::string RemainTimeText() const;

  // Binds the event of the page's framework: the back-stage or the operated one.
  template <class... Args, class F>
  ScopedBinding Bind(const EventId<Args...>& back_stage, const EventId<Args...>& operated, F&& fn) const {
    return ScopedBinding(GlobalEventSystem::Bind(IsOperated() ? operated : back_stage, std::forward<F>(fn)));
  }
  // Binds only on the given framework (an event the other one does not have).
  template <class... Args, class F>
  ScopedBinding BindOn(ActFramework only, const EventId<Args...>& id, F&& fn) const {
    if (framework != only) return ScopedBinding();
    return ScopedBinding(GlobalEventSystem::Bind(id, std::forward<F>(fn)));
  }
};

// The act's remaining time in one label of the page's window, every second, read from the
// source's framework. The page owns it and cancels it in its DeleteMe (the destructor too).
class ActRemainTimer {
 public:
  enum class Mode {
    // The first empty text stops the timer for good; the label keeps what it showed.
    StopAtEmpty,
    // Every text is written, the empty one too; the timer runs until cancelled.
    WriteEvery,
  };

  ActRemainTimer() = default;
  ActRemainTimer(const ActRemainTimer&) = delete;
  ActRemainTimer& operator=(const ActRemainTimer&) = delete;
  ~ActRemainTimer() { Cancel(); }

  // Starts the timer and writes once at once; `prefix` goes before a non-empty time text.
  void Start(XuiBaseView* view, ActivitySource source, std::string label, Mode mode = Mode::StopAtEmpty,
             std::string prefix = {});
  void Flush();
  void Cancel();
  bool Running() const { return timer_.Active(); }

 private:
  XuiBaseView* view_ = nullptr;
  ActivitySource source_;
  std::string label_;
  std::string prefix_;
  Mode mode_ = Mode::StopAtEmpty;
  bool stopped_ = false;
  TimerHandle timer_;
};
