#pragma once
// ItemSeries: the 8-byte identity of one item instance, two unsigned 32-bit words on the wire
// (date first, code second). Serials compare by their hash code, which is also the key of
// per-item maps.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"

class ItemSeries {
 public:
  // The empty serial: date 0, code 0 and no 8-byte hash. It is what a request sends to mean
  // "no particular item", and it never equals a serial read as two zero words.
  ItemSeries() = default;
  // A serial read from its two words.
  ItemSeries(std::uint32_t date, std::uint32_t code) : date_(date), code_(code), empty_(false) {}

  static ItemSeries Empty() { return {}; }

  // Takes the next two words through `next` (callable returning std::optional<uint32_t>, nothing
  // once the message runs out). A message that ends early gives nothing and logs.
  template <class NextWord>
  static std::optional<ItemSeries> Read(NextWord&& next) {
    std::optional<std::uint32_t> date = next();
    std::optional<std::uint32_t> code = date ? next() : std::nullopt;
    if (!date || !code) {
      ErrorLog("ItemSeries.Read: message ends before the serial's two words");
      return std::nullopt;
    }
    return ItemSeries(*date, *code);
  }

  // Appends date then code through `append(uint32_t)`; the empty serial writes two zeros.
  template <class AppendWord>
  static void Write(const ItemSeries& serial, AppendWord&& append) {
    append(serial.date_);
    append(serial.code_);
  }

  // Bytes of date from lowest to highest, then those of code. The empty serial's hash is the
  // number 0 rather than eight bytes; it is given as the empty text, which no read serial has.
  static std::string HashCode(const ItemSeries& serial);

  std::uint32_t date() const { return date_; }
  std::uint32_t code() const { return code_; }
  bool IsEmpty() const { return empty_; }

  // Equal exactly when the hash codes are equal.
  friend bool operator==(const ItemSeries&, const ItemSeries&) = default;

 private:
  std::uint32_t date_ = 0;
  std::uint32_t code_ = 0;
  bool empty_ = true;
};

template <>
struct std::hash<ItemSeries> {
  std::size_t operator()(const ItemSeries& serial) const noexcept;
};
