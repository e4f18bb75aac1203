/*
 * Checks that a byte stream cut at different places decodes to the same frames, and that a length
 * out of range stops the decoder until it is reset. A frame is a four-byte length, high byte
 * first, then a two-byte id and the body. Bytes go in through Feed and come out through Next,
 * which yields one frame per call.
 */
#include "net/frame.h"

#include <gtest/gtest.h>

namespace {

std::string Header(std::uint32_t length) {
  return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
          static_cast<char>(length)};
}

TEST(FrameDecoder, FramesSurviveAnyChunking) {
  const std::string stream =
      net::EncodeFrame(3002, "abc") + net::EncodeFrame(0x1234, "") + net::EncodeFrame(65535, std::string(70000, 'x'));
  // The length 5 counts the two id bytes and "abc"; 0x0bba is 3002. The size 6 is given because
  // the literal starts with zero bytes.
  EXPECT_EQ(stream.substr(0, 6), std::string("\x00\x00\x00\x05\x0b\xba", 6));
  for (std::size_t chunk : {std::size_t{1}, std::size_t{5}, std::size_t{7}, stream.size()}) {
    net::FrameDecoder d;
    std::vector<net::Frame> got;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      d.Feed(std::string_view(stream).substr(at, chunk));
      net::Frame f;
      while (d.Next(f) == net::FrameDecoder::Result::kFrame) got.push_back(f);
    }
    ASSERT_EQ(got.size(), 3u) << "chunk " << chunk;
    EXPECT_EQ(got[0].id, 3002);
    EXPECT_EQ(got[0].body, "abc");
    EXPECT_EQ(got[1].id, 0x1234);
    EXPECT_EQ(got[1].body, "");
    EXPECT_EQ(got[2].id, 65535);
    EXPECT_EQ(got[2].body.size(), 70000u);
    EXPECT_EQ(d.buffered(), 0u);
  }
}

TEST(FrameDecoder, LengthOutsideTwoToOneMebibyteIsFinal) {
  struct Case {
    std::uint32_t length;
    const char* error;  // nullptr: a valid length, waiting for its body
  };
  const Case cases[] = {
      {0, "frame length 0"},
      {1, "frame length 1"},
      {2, nullptr},
      {1u << 20, nullptr},
      {(1u << 20) + 1, "frame length 1048577"},
      {0xFFFFFFFFu, "frame length 4294967295"},
  };
  for (const Case& c : cases) {
    net::FrameDecoder d;
    // The error shows as soon as the four length bytes are in, before any body.
    d.Feed(Header(c.length));
    net::Frame f;
    if (!c.error) {
      EXPECT_EQ(d.Next(f), net::FrameDecoder::Result::kNeedMore) << c.length;
      continue;
    }
    EXPECT_EQ(d.Next(f), net::FrameDecoder::Result::kError) << c.length;
    EXPECT_EQ(d.error(), c.error);
    // Even a well-formed frame is refused after the error; Reset is what makes the decoder usable
    // again.
    d.Feed(net::EncodeFrame(1, "ok"));
    EXPECT_EQ(d.Next(f), net::FrameDecoder::Result::kError) << "a bad length stays bad";
    d.Reset();
    d.Feed(net::EncodeFrame(1, "ok"));
    EXPECT_EQ(d.Next(f), net::FrameDecoder::Result::kFrame);
  }
}

}  // namespace
