#include "engine/node_cleaner.h"

namespace engine {
namespace {
NodeCleaner* g_cleaner = nullptr;
}

NodeCleaner::~NodeCleaner() {
  Flush();
  if (g_cleaner == this) g_cleaner = nullptr;
}

NodeCleaner* NodeCleaner::Current() { return g_cleaner; }
void NodeCleaner::SetCurrent(NodeCleaner* c) { g_cleaner = c; }

void NodeCleaner::Add(RefPtr<Node> node) {
  if (!node) return;
  node->RemoveFromParent(false);
  pending_.push_back(std::move(node));
}

void NodeCleaner::Flush() {
  // Cleanups may hand further nodes over; those go in the same flush.
  for (int round = 0; round < 16 && !pending_.empty(); ++round) {
    std::vector<RefPtr<Node>> batch;
    batch.swap(pending_);
    for (auto& n : batch) n->Cleanup();
  }
}

}  // namespace engine
