/*
 * Links message ids to windows by what appears in the same frame, then opens those windows on
 * request. Survey steps a client under a replaced clock, notes the ids reported and the views
 * newly present after each step, and stores every pairing of the two. Of reads that table, and
 * OpenEachTab takes a list of names such as Of returns. The clock and the operate watch are global
 * hooks, so Survey puts both back before it returns.
 */
#include "feature_windows.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "app/script_layer.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/modules/modules_controller.h"
#include "net/operate_watch.h"

namespace fuzz {

FeatureWindows FeatureWindows::Survey(AppOptions options) {
  // Each reading of this clock is a second after the last, so every slice of the creation ends
  // after one controller.
  static double tick = 1e12;
  ModulesController::SetHiResClock([] { return tick += 1; });
  std::vector<std::uint16_t> handled;
  net::WatchOperates([&handled](int id) { handled.push_back(static_cast<std::uint16_t>(id)); });
  FeatureWindows out;
  {
    test_support::Harness h(std::move(options));
    std::set<std::string_view> seen;
    for (int frame = 0; frame < 5000 && !(h.app().Layer() && h.app().Layer()->Started()); ++frame) {
      // Cleared before each step, so ids are paired only with windows that appear in the same
      // frame.
      handled.clear();
      h.Step();
      std::vector<std::string> made;
      for (std::string_view name : ViewName::kAll) {
        // A window counts only in the first frame it is seen, so later frames do not claim it
        // again.
        if (seen.count(name) || !ViewManager::Instance || !ViewManager::Instance->GetView(name)) continue;
        seen.insert(name);
        made.emplace_back(name);
      }
      for (std::uint16_t id : handled) {
        // If a frame reports ids 10 and 11 and makes windows P and Q, both ids get both names.
        // Indexing also creates an empty entry when no window was made, which is erased at the
        // end.
        std::vector<std::string>& windows = out.by_id_[id];
        for (const std::string& name : made)
          if (std::find(windows.begin(), windows.end(), name) == windows.end()) windows.push_back(name);
      }
    }
    out.windows_ = seen.size();
  }
  // The callback holds a reference to the local vector, so it must be removed before this function
  // returns.
  net::WatchOperates({});
  ModulesController::SetHiResClock({});
  // Messages whose controllers made no window open none.
  std::erase_if(out.by_id_, [](const auto& entry) { return entry.second.empty(); });
  return out;
}

const std::vector<std::string>& FeatureWindows::Of(std::uint16_t id) const {
  // Shared by all ids without windows, so the returned reference stays valid and has the same
  // address for each of them.
  static const std::vector<std::string> none;
  const auto it = by_id_.find(id);
  return it == by_id_.end() ? none : it->second;
}

namespace {

// The window's tabs: those its layout records name (0 serves every tab).
std::vector<int> TabsOf(const XuiBaseView& v) {
  std::vector<int> tabs;
  for (const XuiConfigEntry& e : v.config_tab)
    for (int tab : e.tabs)
      if (tab != 0) tabs.push_back(tab);
  // Sorting comes first because unique drops only neighbouring repeats: 2, 1, 2 becomes 1, 2.
  std::sort(tabs.begin(), tabs.end());
  tabs.erase(std::unique(tabs.begin(), tabs.end()), tabs.end());
  return tabs;
}

XuiBaseView* Built(std::string_view name) {
  XuiBaseView* v = ViewManager::Instance ? ViewManager::Instance->GetView(name) : nullptr;
  if (v) v->is_async_load = false;
  return v;
}

}  // namespace

void OpenEachTab(test_support::Harness& h, const std::vector<std::string>& windows) {
  for (const std::string& name : windows) {
    XuiBaseView* v = Built(name);
    if (!v) continue;
    // Copied before opening, since the view may be gone after a step.
    const std::vector<int> tabs = TabsOf(*v);
    ViewManager::Instance->Open(name);
    h.Step();
    for (int tab : tabs) {
      if (!Built(name)) break;
      ViewManager::Instance->Open(name, tab);
      h.Step();
    }
  }
}

}  // namespace fuzz
