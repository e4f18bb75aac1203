#pragma once
// The windows of each server message's feature, found the way the game makes them: a survey
// client creates its controllers one a frame, and the windows a controller registers while it is
// created belong to the messages it starts handling then. A window or a handler added to a
// controller joins by itself; a window made later than its controller (on demand) is not found.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "support/harness.h"

namespace fuzz {

class FeatureWindows {
 public:
  // Starts a client on the options' package and watches its controllers being created.
  static FeatureWindows Survey(AppOptions options = {});

  // The windows of the features that handle the message, by name; none for a message whose
  // controllers make no window.
  const std::vector<std::string>& Of(std::uint16_t id) const;
  // Messages that open at least one window, and the windows found.
  std::size_t Messages() const { return by_id_.size(); }
  std::size_t Windows() const { return windows_; }

 private:
  std::map<std::uint16_t, std::vector<std::string>> by_id_;
  std::size_t windows_ = 0;
};

// Opens each window on its default tab, then on each of its tabs, a frame apiece, built at once
// rather than over ticks. Windows are looked up by name each time: a message or a window's own
// hook may have closed or replaced them.
void OpenEachTab(test_support::Harness& h, const std::vector<std::string>& windows);

}  // namespace fuzz
