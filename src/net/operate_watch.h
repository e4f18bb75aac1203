#pragma once
// Hears every handler registration of GameNet, by message id: tools that find which code
// handles which messages (the message fuzzer's survey of the windows per feature) set it.
#include <functional>

namespace net {

using OperateWatch = std::function<void(int msg_id)>;
// Replaces the watch; an empty one stops watching.
void WatchOperates(OperateWatch watch);

}  // namespace net
