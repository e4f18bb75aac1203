#pragma once
// The open-server pages no window lists, each on a host of its own: the open-server board
// (openserviceacitivity_ui_cfg entry 1) under the page's own entry, which holds every node the
// page reaches by name. The host sets the page up on its first load, hands it each flush and lets
// it go at the release, as the open-server window does with its page table.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/common/view_ptr.h"
#include "other.pb.h"
#include "support/boss_page_host.h"
#include "support/harness.h"

namespace test_support {

inline constexpr const char* kOpenServerLayouts = "openserviceacitivity_ui_cfg";

// The open time the open-server tests give their server: 2024-05-01 09:30 UTC.
inline constexpr std::int64_t kOpenServerUtc = 1714555800;

// The server's open-server day `day` of a server opened at `open_utc` (merged `merged` days
// ago, 0 when never), two frames taken.
inline void PushOpenServerDay(Harness& h, int day, std::int64_t open_utc = kOpenServerUtc, int merged = 0) {
  SCOpenServerDays msg;
  msg.set_open_server_day(day);
  msg.set_open_server_time(open_utc);
  if (merged) msg.set_combined_server_day(merged);
  h.Push(msg);
  h.Step(2);
}

// The layouts of a host showing entry `entry` on the board.
inline std::vector<XuiConfigEntry> OpenServerPageLayouts(int entry) {
  return {XuiConfigEntry{kOpenServerLayouts, 1, {0}}, XuiConfigEntry{kOpenServerLayouts, entry, {0}}};
}

// A host of `page` on entry `entry`, opened (step the harness to build it). The page is reached
// through `PageAs<P>()`.
inline ViewPtr<PageHostView> HostOpenServerPage(int entry, std::unique_ptr<TabPage> page) {
  auto host = MakeView<PageHostView>(OpenServerPageLayouts(entry), std::move(page));
  host->Open();
  return host;
}

template <class P, class... Args>
ViewPtr<PageHostView> HostOpenServerPage(int entry, Args&&... args) {
  return HostOpenServerPage(entry, std::make_unique<P>(std::forward<Args>(args)...));
}

}  // namespace test_support
