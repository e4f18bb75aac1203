/*
 * Reads the battery charge from the engine's device service, with a fallback without one.
 */
#include "game/common/platform_adapter.h"

#include "engine/platform/device_info.h"
#include "engine/services.h"

double PlatformAdapter::GetBatteryPercent() {
  const engine::DeviceInfo* device = engine::Services::Get().device;
  return device ? device->BatteryPercent() : 100;
}
