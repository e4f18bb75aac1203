/*
 * Checks the text form of a cross-server record: twelve fields joined by "##", written by Encode
 * and read back by Decode. The first test makes a round trip and goes on to the server entry built
 * from the result; the second feeds Decode hand-written texts, good and bad.
 */
#include "game/login/cross_server_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Splits on "##" without dropping empty fields, so n separators give n + 1 entries. The text after
// the last separator is added outside the loop; an empty text gives one empty entry.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("##", from)) != std::string::npos; from = at + 2)
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

}  // namespace

TEST(CrossServerRecord, SwitchRecordKeepsEmptyFieldsInPlace) {
  CrossServerRecord r;
  r.server_index = 9001;
  r.server_addr = "10.0.0.5";
  r.server_port = 7100;
  r.plat_server_id = 12;
  const std::string text = r.Encode();
  const std::vector<std::string> f = Fields(text);
  ASSERT_EQ(f.size(), 12u) << text;
  EXPECT_EQ(f[0], "9001");
  EXPECT_EQ(f[2], "10.0.0.5");
  EXPECT_EQ(f[3], "7100");
  EXPECT_EQ(f[11], "12");
  // Unset fields must keep their places, or the last value would no longer sit at index 11.
  for (int i : {1, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(f[i], "") << "field " << i + 1;

  const auto back = CrossServerRecord::Decode(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->server_index, 9001);
  EXPECT_EQ(back->plat_server_id, 12);
  const ServerEntry e = back->ToServerEntry();
  EXPECT_EQ(e.id, 9001);
  EXPECT_EQ(e.ip, "10.0.0.5");
  EXPECT_EQ(e.port, 7100);
  EXPECT_EQ(e.fill_pay_url, "");
}

// In the first row the 16 signs after 7100 are eight separators with seven empty fields between
// them, so 4 + 7 + 1 = 12 fields. Two signs fewer give 11, two more give 13, and both are refused.
TEST(CrossServerRecord, DecodeRefusesRecordsThatDoNotHoldTwelveSoundFields) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {
      {"9001####h##7100################1", true},
      {"9001#### h ##7100##5##0##0##2##a##n##3##1", true},
      {"9001####h##7100##############1", false},       // 11 fields: a cut record
      {"9001####h##7100##################1", false},   // 13 fields
      {"9001####a##b##7100################1", false},  // the address held the separator
      {"x####h##7100################1", false},        // field 1 not a number
      {"9001####h##7100################", false},      // field 12 empty
      {"9001####h##7100################1x", false},    // field 12 not a number
      {"9001######7100################1", false},      // no address
      {"9001####h##0################1", false},        // port out of range
      {"9001####h##65536################1", false},
      {"9001####h##p################1", false},
      {"9001####h##7100##soon##############1", false},  // open time not a number
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CrossServerRecord::Decode(c.text).has_value(), c.ok) << c.text;
}
