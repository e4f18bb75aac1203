#pragma once
// The page rows of an activity framework's kinds: which page a window makes for a kind, and the
// event that page listens to. A window asks its framework's list by its own name and the act id;
// a kind shown by two windows has one row per window.
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "game/common/activity_set_window.h"

struct ActKindPageRow {
  int act_id = 0;
  std::string_view window;  // the window's view name
  std::unique_ptr<ActivityPage> (*make)() = nullptr;
  std::string_view event;  // the data event the kind fires and its page binds; empty: none
  int event_kind = 0;      // the kind that fires it, when the page shows another kind's data
  int layout = 0;          // the entry of the window's layout the act's tab adds; 0: none of its own
};

// The window's rows in list order.
inline std::vector<const ActKindPageRow*> KindPageRowsOf(const std::vector<ActKindPageRow>& rows,
                                                         std::string_view window) {
  std::vector<const ActKindPageRow*> out;
  for (const ActKindPageRow& r : rows)
    if (r.window == window) out.push_back(&r);
  return out;
}

template <class Page>
std::unique_ptr<ActivityPage> MakeKindPage() {
  return std::make_unique<Page>();
}

// A set window's page for an act with the layout entry its tab adds.
struct ActLayoutPageRow {
  int act_id;
  int layout;
  std::unique_ptr<ActivityPage> (*make)();
};

inline const ActKindPageRow* FindKindPageRow(const std::vector<ActKindPageRow>& rows, std::string_view window,
                                             int act_id) {
  auto it = std::find_if(rows.begin(), rows.end(),
                         [&](const ActKindPageRow& r) { return r.act_id == act_id && r.window == window; });
  return it == rows.end() ? nullptr : &*it;
}

// The row's page; null when the window has no row for the act.
inline std::unique_ptr<ActivityPage> MakeKindPage(const std::vector<ActKindPageRow>& rows, std::string_view window,
                                                  int act_id) {
  const ActKindPageRow* r = FindKindPageRow(rows, window, act_id);
  return r && r->make ? r->make() : nullptr;
}
