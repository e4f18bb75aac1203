#pragma once
// Deferred destruction: Add takes the node out of the scene at once and drops it (after its
// cleanup) at Flush, the end of the frame. Code running inside a node's own callback hands the
// node here instead of destroying it.
#include <vector>

#include "engine/node.h"

namespace engine {

class NodeCleaner {
 public:
  NodeCleaner() = default;
  ~NodeCleaner();
  NodeCleaner(const NodeCleaner&) = delete;
  NodeCleaner& operator=(const NodeCleaner&) = delete;

  static NodeCleaner* Current();
  static void SetCurrent(NodeCleaner* c);

  void Add(RefPtr<Node> node);
  void Flush();
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  std::vector<RefPtr<Node>> pending_;
};

}  // namespace engine
