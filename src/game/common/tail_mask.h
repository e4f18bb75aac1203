#pragma once
// A node of a window's layout (an arrow, a fade) taken out of its place to lie over a list's far end.
namespace engine {
class Node;
}
class ListView;

// Null list or node does nothing.
void TakeTailMask(ListView* list, engine::Node* node);
