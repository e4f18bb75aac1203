#pragma once
// A HUD root outside any scene, with its own action manager and runtime, for benchmarks of HUD
// parts. The action manager is current from before the root is made until after it is gone.
#include "engine/action.h"
#include "engine/node.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/runtime.h"
#include "runtime/status.h"

namespace bench {

struct CurrentActions {
  engine::ActionManager actions;
  CurrentActions() { engine::ActionManager::SetCurrent(&actions); }
  ~CurrentActions() { engine::ActionManager::SetCurrent(nullptr); }
  CurrentActions(const CurrentActions&) = delete;
  CurrentActions& operator=(const CurrentActions&) = delete;
};

struct HudBenchStage : CurrentActions {
  Runtime rt;
  engine::RefPtr<engine::Node> holder = engine::Node::Create();
  MainuiMultiLayout root;
  HudBenchStage() {
    Status::NowTime = 0;
    root.CreateByParent(holder.get());
  }
};

}  // namespace bench
