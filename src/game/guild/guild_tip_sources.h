#pragma once
// The item tip's sources and actions of the guild storage tab.
namespace EquipTip {
inline constexpr int FROM_BAG_ON_GUILD_STORAGE = 9;
inline constexpr int FROM_STORAGE_ON_GUILD_STORAGE = 10;
inline constexpr int HANDLE_GUILD_IN = 7;   // bag to guild storage
inline constexpr int HANDLE_GUILD_OUT = 8;  // guild storage to bag
}  // namespace EquipTip
