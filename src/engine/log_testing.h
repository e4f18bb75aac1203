#pragma once

namespace engine::logging {
// Forgets every key FirstTime has seen: test programs run many cases in one process, each as a
// fresh one would.
void ForgetFirstTimes();
}  // namespace engine::logging
