/*
 * Keeps guide actions in one map that lives in a global slot and is shared by all functions here.
 * AttachGuideAction checks the guide table first.
 */
#include "game/guide/guide_hooks.h"

#include <map>
#include <string>

#include "engine/log.h"
#include "game/guide/client_guide_cfg.h"
#include "runtime/script_globals.h"

namespace {
struct GuideHookSet {
  std::map<int, GuideHooks::Func> hooks;
};
std::map<int, GuideHooks::Func>& Hooks() { return Globals().Slot<GuideHookSet>().hooks; }
}  // namespace

void GuideHooks::Register(int guide_id, Func fn) {
  if (!fn) {
    Hooks().erase(guide_id);
    return;
  }
  Hooks()[guide_id] = std::move(fn);
}

// Returns a copy, which stays callable even if the action replaces or removes its own entry while
// running.
GuideHooks::Func GuideHooks::Lookup(int guide_id) {
  auto it = Hooks().find(guide_id);
  if (it != Hooks().end()) return it->second;
  if (engine::logging::FirstTime("guide-hook:" + std::to_string(guide_id)))
    Log("GuideHooks: no action for guide ", guide_id);
  return {};
}

bool GuideHooks::Has(int guide_id) { return Hooks().contains(guide_id); }

void AttachGuideAction(int guide_id, GuideHooks::Func fn) {
  const std::optional<ClientGuideRecord> guide = GetNeedClientGuideCfgById(guide_id);
  // Otherwise fn is dropped and an earlier entry stays.
  if (guide && guide->auto_do_cnt) GuideHooks::Register(guide_id, std::move(fn));
}
