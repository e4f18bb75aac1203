#pragma once
// The message fuzzer's input: records of
//   [wire id: 2 bytes, big-endian][frames to step after it: 1 byte][body length: 2 bytes][body]
// A length of 0xFFFF is followed by the real one in 4 bytes, for bodies of 64 KiB and more (a
// frame carries up to 1 MiB). A length past the end takes what is left, so every byte string
// reads as records. An id that
// is not a server message's stands for the (id mod count)-th one, so mutated ids still land on
// a handler.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct MessageRecord {
  std::uint16_t id = 0;
  std::uint8_t frames = 0;
  std::string body;
};

inline constexpr std::size_t kRecordHeader = 5;

inline std::vector<MessageRecord> ParseRecords(std::string_view in) {
  std::vector<MessageRecord> out;
  std::size_t at = 0;
  while (in.size() - at >= kRecordHeader) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(in[at + i]); };
    MessageRecord r;
    r.id = static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
    r.frames = byte(2);
    std::size_t length = static_cast<std::size_t>(byte(3) << 8 | byte(4));
    at += kRecordHeader;
    if (length == 0xFFFF && in.size() - at >= 4) {
      length = 0;
      for (std::size_t i = 0; i < 4; ++i) length = length << 8 | static_cast<std::uint8_t>(in[at + i]);
      at += 4;
    }
    if (length > in.size() - at) length = in.size() - at;
    r.body.assign(in.substr(at, length));
    at += length;
    out.push_back(std::move(r));
  }
  return out;
}

inline void AppendRecord(std::string& out, const MessageRecord& r) {
  const std::size_t length = r.body.size() > 0xFFFFFFFFu ? 0xFFFFFFFFu : r.body.size();
  out += static_cast<char>(r.id >> 8);
  out += static_cast<char>(r.id & 0xFF);
  out += static_cast<char>(r.frames);
  const std::size_t short_length = length < 0xFFFF ? length : 0xFFFF;
  out += static_cast<char>(short_length >> 8);
  out += static_cast<char>(short_length & 0xFF);
  if (short_length == 0xFFFF)
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((length >> shift) & 0xFF);
  out.append(r.body, 0, length);
}

inline std::string SerializeRecords(const std::vector<MessageRecord>& records) {
  std::string out;
  for (const MessageRecord& r : records) AppendRecord(out, r);
  return out;
}

}  // namespace fuzz
