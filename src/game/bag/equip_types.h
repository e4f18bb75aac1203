#pragma once
// The equipment slot types that name a worn piece in texts (ItemData::GetEquipTypeName); they
// are not item types.
namespace GameEnum {
inline constexpr int EQUIP_TYPE_TOUKUI = 1;
inline constexpr int EQUIP_TYPE_YIFU = 2;
inline constexpr int EQUIP_TYPE_YAODAI = 3;
inline constexpr int EQUIP_TYPE_HUTUI = 4;
inline constexpr int EQUIP_TYPE_XIEZI = 5;
inline constexpr int EQUIP_TYPE_HUSHOU = 6;
inline constexpr int EQUIP_TYPE_XIANGLIAN = 7;
inline constexpr int EQUIP_TYPE_WUQI = 8;
inline constexpr int EQUIP_TYPE_JIEZHI = 9;
}  // namespace GameEnum
