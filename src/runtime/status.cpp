/*
 * Defines the shared clock values, both zero until first set.
 */
#include "runtime/status.h"

double Status::NowTime = 0.0;
double Status::HIGH_TIME_NOW = 0.0;
