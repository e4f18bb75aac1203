#pragma once
// Device figures as the game asks them.
struct PlatformAdapter {
  // The battery's charge, 0 to 100; 100 without a device.
  static double GetBatteryPercent();
};
