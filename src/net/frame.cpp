/*
 * Builds length-prefixed frames and cuts received bytes back into them. The decoder moves a read
 * position through one buffer: Next only advances it, and Input drops the taken bytes before new
 * ones are appended.
 */
#include "net/frame.h"

namespace net {

std::string EncodeFrame(std::uint16_t id, std::string_view body) {
  // The length counts the id and body but not itself: a 10-byte body gives 12, in a frame of 16
  // bytes.
  const auto length = static_cast<std::uint32_t>(body.size() + 2);
  std::string out;
  out.reserve(kFrameHeaderSize + body.size());
  out.push_back(static_cast<char>(length >> 24));
  out.push_back(static_cast<char>(length >> 16));
  out.push_back(static_cast<char>(length >> 8));
  out.push_back(static_cast<char>(length));
  out.push_back(static_cast<char>(id >> 8));
  out.push_back(static_cast<char>(id));
  out.append(body);
  return out;
}

void FrameDecoder::Feed(std::string_view bytes) {
  if (!error_.empty()) return;
  Input().append(bytes);
}

std::string& FrameDecoder::Input() {
  // Drop what was consumed before growing, so a long session keeps a small buffer.
  if (read_ == buffer_.size()) {
    buffer_.clear();
    read_ = 0;
  } else if (read_ > 0 && read_ * 2 >= buffer_.size()) {
    // Waits until at least half the buffer is taken, so a move never shifts more bytes than it
    // drops: of 100 with 60 taken, 40 move.
    buffer_.erase(0, read_);
    read_ = 0;
  }
  return buffer_;
}

FrameDecoder::Result FrameDecoder::Next(Frame& out) {
  std::string_view body;
  const Result r = Next(out.id, body);
  if (r == Result::kFrame) out.body.assign(body);
  return r;
}

FrameDecoder::Result FrameDecoder::Next(std::uint16_t& id, std::string_view& body) {
  if (!error_.empty()) return Result::kError;
  const std::size_t avail = buffer_.size() - read_;
  if (avail < 4) return Result::kNeedMore;
  const auto* p = reinterpret_cast<const unsigned char*>(buffer_.data() + read_);
  const std::uint32_t length =
      (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
  // The id alone needs 2 bytes. Testing before the wait below keeps an oversized length from being
  // waited for.
  if (length < 2 || length > kMaxFrameLength) {
    error_ = "frame length " + std::to_string(length);
    return Result::kError;
  }
  if (avail < 4 + std::size_t{length}) return Result::kNeedMore;
  id = static_cast<std::uint16_t>((p[4] << 8) | p[5]);
  body = std::string_view(buffer_).substr(read_ + kFrameHeaderSize, length - 2);
  // Consumed bytes go at the next Feed, so the body stays where it is meanwhile.
  read_ += 4 + std::size_t{length};
  return Result::kFrame;
}

void FrameDecoder::Reset() {
  buffer_.clear();
  read_ = 0;
  error_.clear();
}

}  // namespace net
