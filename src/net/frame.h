#pragma once
// Frames on the game-server stream: 4-byte big-endian length L, 2-byte big-endian id,
// then L-2 bytes of body.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

inline constexpr std::uint32_t kMaxFrameLength = 1u << 20;
inline constexpr std::size_t kFrameHeaderSize = 6;

struct Frame {
  std::uint16_t id = 0;
  std::string body;
};

// Header and body in one buffer; the caller keeps the body within kMaxFrameLength - 2.
std::string EncodeFrame(std::uint16_t id, std::string_view body);

// Cuts frames out of a byte stream fed in arbitrary chunks. A bad length is final: the stream
// cannot be resynchronised, so every later call reports the same error until Reset.
class FrameDecoder {
 public:
  enum class Result { kFrame, kNeedMore, kError };

  void Feed(std::string_view bytes);
  // The buffer to append received bytes to directly, saving Feed's copy. What was taken is
  // dropped first, so views of earlier bodies end here; after an error the bytes are ignored.
  std::string& Input();
  Result Next(Frame& out);
  // The same without a copy: the body stays valid until the next call on the decoder.
  Result Next(std::uint16_t& id, std::string_view& body);
  // "frame length N" once Next returned kError.
  const std::string& error() const { return error_; }
  // Bytes fed but not yet taken as frames.
  std::size_t buffered() const { return buffer_.size() - read_; }
  void Reset();

 private:
  std::string buffer_;
  std::size_t read_ = 0;
  std::string error_;
};

}  // namespace net
