#include "runtime/status.h"

double Status::NowTime = 0.0;
