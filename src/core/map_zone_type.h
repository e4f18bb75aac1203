#pragma once
// Zone codes of map tiles, the property bits the map helper sets, and the area attributes.

// What the map reports for a tile.
inline constexpr int ZONE_TYPE_NONE = 0;
inline constexpr int ZONE_TYPE_BLOCK = 1;
inline constexpr int ZONE_TYPE_SAFE = 2;
namespace ZoneType {
inline constexpr int Mining = 3;
inline constexpr int AllHide = 4;
}  // namespace ZoneType

// Cell property bits, OR-ed into a tile's property integer.
namespace MapZoneType {
inline constexpr int Mining = 1 << 0;
inline constexpr int AllHide = 1 << 1;
}  // namespace MapZoneType

// Attributes of a map area, named in the map files and carried by the scene's area records.
namespace MapAreaAttribute {
inline constexpr int aaCrossMonster = 1;   // monsters may be walked through
inline constexpr int aaCrossMan = 2;       // players may be walked through
inline constexpr int aaNotHereRelive = 3;  // no revival on the spot
inline constexpr int aaNoDropEquip = 4;    // a death here drops no equipment
inline constexpr int aaNotDropLuck = 5;    // a death here costs no luck
}  // namespace MapAreaAttribute
