/*
 * Each sample drops times a full second old, leaving the queue's length as the rate.
 */
#include "runtime/fps_sample.h"

#include "runtime/runtime.h"

void FpsSampler::Sample(double now) {
  frames_.push_back(now);
  while (!frames_.empty() && frames_.front() <= now - 1.0) frames_.pop_front();
}

int FpsSampleUtil::GetFps() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->fps.Fps() : 0;
}
