/*
 * Turns a serial into its 8-byte key and into a hash for unordered containers. Both go through
 * HashBytes and treat the empty serial apart, so equal serials hash alike.
 */
#include "game/common/item_series.h"

#include <array>

namespace {

std::array<char, 8> HashBytes(std::uint32_t date, std::uint32_t code) {
  std::array<char, 8> bytes{};
  for (int k = 0; k < 4; ++k) {
    // Shifts fix the byte order on any machine: 0x01020304 gives 04 03 02 01.
    bytes[static_cast<std::size_t>(k)] = static_cast<char>((date >> (8 * k)) & 0xFFu);
    bytes[static_cast<std::size_t>(4 + k)] = static_cast<char>((code >> (8 * k)) & 0xFFu);
  }
  return bytes;
}

}  // namespace

std::string ItemSeries::HashCode(const ItemSeries& serial) {
  if (serial.IsEmpty()) return {};
  std::array<char, 8> bytes = HashBytes(serial.date(), serial.code());
  // The length is passed because the bytes may include zeros.
  return std::string(bytes.data(), bytes.size());
}

std::size_t std::hash<ItemSeries>::operator()(const ItemSeries& serial) const noexcept {
  if (serial.IsEmpty()) return std::hash<std::string_view>{}(std::string_view());
  std::array<char, 8> bytes = HashBytes(serial.date(), serial.code());
  return std::hash<std::string_view>{}(std::string_view(bytes.data(), bytes.size()));
}
