#pragma once
#include <map>
#include <memory>
#include <string_view>

#include "engine/node.h"
#include "engine/ref.h"
#include "game/common/base_controller.h"
#include "game/guide/func_note_data.h"
#include "game/guide/guide_data.h"
#include "runtime/singleton_slot.h"

class FuncNoteTrigger;

class GuideCtrl : public BaseController, public Singleton<GuideCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuideCtrl] attempt to create singleton twice!";

  // Lends the window base its arrow closing while this is the instance.
  GuideCtrl();
  ~GuideCtrl() override;

  // Closes the task-window arrow overlay when it is open (there is none yet).
  void CloseGuideTaskWndView() {}
  // Starts the guide of that id at once; an id without a guide does nothing (none yet).
  void TestGuide(int /*guide_id*/) {}
  // Whether a tutorial guide runs.
  bool IsFuncGuideing() const { return is_guiding_; }
  // A guide starts: windows close; a guide that switches to the main screen shows the right
  // navigation buttons at once, pushes the bottom area to its wish and the top-right area open.
  void StartGuide(bool is_switch_main, bool nav_wish = false);
  // The guide's end restores neither area.
  void EndGuide();
  // Points the second tutorial arrow at an on-screen node: closes every window and keeps the
  // node for the overlay; without a node nothing happens.
  void SetGuideBy2(engine::Node* node);
  // The node the second arrow points at; null when none or gone.
  engine::Node* GetGuideBy2Node() const { return guide2_node_.Get(); }

  // The function notices (func_note_trigger.h).
  FuncNoteTrigger* GetFuncNote() const { return func_note_.get(); }
  void CheckFuncNoteTip();
  const std::map<int, FuncNoteCfg>& GetFuncNodeData() const;
  void DeleteFuncNodeData(int id);
  int GetInfoRemind(std::string_view remind_name) const;
  void ShowFuncNoteTipView(const FuncNoteTipRecord& record);

 private:
  std::unique_ptr<GuideData> data_;
  bool is_guiding_ = false;
  engine::WeakRef<engine::Node> guide2_node_;
  std::unique_ptr<FuncNoteTrigger> func_note_;
};
