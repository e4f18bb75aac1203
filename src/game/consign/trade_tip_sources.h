#pragma once
// The item tip's sources and actions of the market and the face-to-face trade.
namespace EquipTip {
inline constexpr int FROM_BAG_ON_BAG_SALE = 11;  // the market's sellable bag items
inline constexpr int FROM_EXCHANGE_BAG = 12;     // the trade window's bag items
inline constexpr int FROM_EXCHANGE_MY = 13;      // the items of the role's own offer
inline constexpr int FROM_EXCHANGE_INPUT_BAG = FROM_EXCHANGE_MY;
inline constexpr int FROM_CONSIGN_ON_BUY = 14;  // a listing of the buy page
inline constexpr int HANDLE_CONSIGN = 9;        // list the item on the market
}  // namespace EquipTip
