#pragma once
#include <string_view>

namespace engine {
class Node;
}

// The task guide of a window's tab: while a task the guide table names for that tab is not
// complete, the guide arrow points at the node. False when no such task is left (or nothing
// to show it with).
bool OpenTabTaskGuide(std::string_view view, int tab, engine::Node* node);
