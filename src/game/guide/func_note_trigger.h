#pragma once
// The function notices kept by the tutorial controller: the trigger that queues a newly opened
// function for the pop-up, the pending set, the reward dot of the notice window, and the three
// notice windows.
#include <map>
#include <string_view>
#include <vector>

#include "game/common/view_ptr.h"
#include "game/guide/func_note_data.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class FuncNoteView;
class FuncNoteTipView;
class FuncTaskTipView;

class FuncNoteTrigger {
 public:
  FuncNoteTrigger();
  ~FuncNoteTrigger();
  FuncNoteTrigger(const FuncNoteTrigger&) = delete;
  FuncNoteTrigger& operator=(const FuncNoteTrigger&) = delete;

  void CheckFuncNoteTip();
  const std::map<int, FuncNoteCfg>& GetFuncNodeData() const { return funcNodeData; }
  void DeleteFuncNodeData(int id) { funcNodeData.erase(id); }
  // 1 while some reached entry's reward can be claimed (FuncNoteTip only).
  int GetInfoRemind(std::string_view remind_name) const;
  void ShowFuncNoteTipView(const FuncNoteTipRecord& record);

  void OnSystemInitData();
  void OnAchineveInitData();
  void OnFlushFuncNode();

  FuncNoteView* GetFuncNoteView() const { return func_note_view_.get(); }
  FuncNoteTipView* GetFuncNoteTipView() const { return func_note_tip_view_.get(); }
  FuncTaskTipView* GetFuncTaskTipView() const { return func_task_tip_view_.get(); }
  bool IsCanCheck() const { return isCanfuncNodeCheack; }

 private:
  std::map<int, FuncNoteCfg> funcNodeData;
  bool isCanfuncNodeCheack = false;
  ViewPtr<FuncNoteView> func_note_view_;
  ViewPtr<FuncNoteTipView> func_note_tip_view_;
  ViewPtr<FuncTaskTipView> func_task_tip_view_;
  std::vector<ScopedBinding> bindings_;
  ScopedNotify attr_token_;
};
