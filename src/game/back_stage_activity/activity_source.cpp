/*
 * Answers an activity page's questions by picking one of two frameworks, operated or back-stage,
 * from the source's framework value. Texts go through LangModule and requests through CmdId, which
 * must yield a value before Operate or AskData reaches a controller; the schedule questions go to
 * that framework's data. ActRemainTimer keeps its own copy of a source and writes RemainTimeText
 * into a label, once in Start and then on timer runs until it is cancelled or stops itself.
 */
#include "game/back_stage_activity/activity_source.h"

#include <string>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/language.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"

BackStageActivityData* ActivitySource::BackStageData() {
  return BackStageActivityCtrl::Instance ? BackStageActivityCtrl::Instance->GetData() : nullptr;
}

OperateActivityData* ActivitySource::OperatedData() {
  return OperateActivityCtrl::Instance ? OperateActivityCtrl::Instance->GetData() : nullptr;
}

std::string_view ActivitySource::LangModule() const { return IsOperated() ? "OperateActivity" : "BackStageActivity"; }

std::string ActivitySource::Lang(std::string_view key) const { return Language::Text(LangModule(), key); }

// Does not try the table keyed by numbers as LangGet does, so a text found only there comes back
// as the key.
std::string ActivitySource::LangAt(std::string_view key, int n) const {
  return Language::Get(LangModule(), key, n).value_or(std::string(key));
}

std::optional<std::string> ActivitySource::LangGet(std::string_view key, int n) const {
  if (std::optional<std::string> v = Language::Get(LangModule(), key, n)) return v;
  // A list written with explicit indexes is kept as a table keyed by the numbers.
  return Language::GetByKey(LangModule(), key, std::to_string(n));
}

std::optional<int> ActivitySource::CmdId() const {
  if (IsOperated()) {
    // The lookup below is static and needs no data object. This test makes a missing controller
    // yield no command id, which is what lets Operate and AskData use Instance without a check of
    // their own.
    if (!OperatedData()) return std::nullopt;
    return OperateActivityData::GetOneOpenActCmdID(act_id);
  }
  const BackStageActivityData* d = BackStageData();
  return d ? d->GetOneOpenActCmdID(act_id) : std::nullopt;
}

bool ActivitySource::CanSend() const { return CmdId().has_value(); }

void ActivitySource::Operate(const ActOpr& opr) const {
  const std::optional<int> cmd = CmdId();
  if (!cmd) return;
  if (IsOperated()) {
    OperateActivityCtrl::Instance->ReqOperateActOpr(*cmd, act_id, opr.award_index, opr.oper_type, opr.oper_time,
                                                    opr.dindan_id, opr.role_id, opr.join_type);
    return;
  }
  // This request takes plain values where the operated one takes the optionals as they are. An
  // empty ActOpr goes out with award index 1, time 1 and zeros for the ids and the join type;
  // oper_type is passed on unfilled.
  BackStageActivityCtrl::Instance->ReqBackStageActOpr(*cmd, act_id, opr.award_index.value_or(1), opr.oper_type,
                                                      opr.oper_time.value_or(1), opr.dindan_id.value_or(0),
                                                      opr.role_id.value_or(0), opr.join_type.value_or(0));
}

void ActivitySource::AskData() const {
  const std::optional<int> cmd = CmdId();
  if (!cmd) return;
  if (IsOperated()) OperateActivityCtrl::Instance->ReqOperateActData(*cmd, act_id);
  else BackStageActivityCtrl::Instance->ReqBackStageActData(*cmd, act_id);
}

bool ActivitySource::IsOpen() const {
  if (IsOperated()) {
    const OperateActivityData* d = OperatedData();
    return d && d->CheckActIsOpen(act_id);
  }
  const BackStageActivityData* d = BackStageData();
  return d && d->CheckActIsOpen(act_id);
}

std::string ActivitySource::ActDesc() const {
  if (IsOperated()) {
    const OperateActivityData* d = OperatedData();
    const OperateActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
    return cfg ? cfg->act_desc : std::string();
  }
  const BackStageActivityData* d = BackStageData();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
  return cfg ? cfg->act_desc : std::string();
}

std::string ActivitySource::RemainTimeText() const {
  if (IsOperated()) {
    OperateActivityData* d = OperatedData();
    return d ? d->GetActRemainTimeStrByActId(act_id) : std::string();
  }
  const BackStageActivityData* d = BackStageData();
  return d ? d->GetActRemainTimeStrByActId(act_id).first : std::string();
}

// ---- Remaining time ----

void ActRemainTimer::Start(XuiBaseView* view, ActivitySource source, std::string label, Mode mode, std::string prefix) {
  Cancel();
  view_ = view;
  source_ = source;
  label_ = std::move(label);
  prefix_ = std::move(prefix);
  mode_ = mode;
  stopped_ = false;
  if (!view_) return;
  // The timer must exist before the first Flush: with StopAtEmpty and an empty text, Flush cancels
  // it at once. In the other order the cancel would come too early and leave a timer running that
  // does nothing.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { Flush(); }, 1));
  Flush();
}

void ActRemainTimer::Flush() {
  if (!view_ || stopped_) return;
  const std::string left = source_.RemainTimeText();
  if (left.empty() && mode_ == Mode::StopAtEmpty) {
    // Stays set until the next Start, so a direct Flush writes nothing either, even if the source
    // has a time text again.
    stopped_ = true;
    timer_.Cancel();
    return;
  }
  // The label is optional in some layouts: a window without it is not asked for it.
  if (!view_->GetNodeList().count(label_)) return;
  if (auto* t = view_->GetNode<engine::Text>(label_)) {
    // An empty text drops the prefix too, so WriteEvery blanks the label instead of leaving the
    // prefix alone in it.
    const std::string text = left.empty() ? left : prefix_ + left;
    if (t->GetString() != text) t->SetString(text);
  }
}

void ActRemainTimer::Cancel() {
  timer_.Cancel();
  view_ = nullptr;
}
