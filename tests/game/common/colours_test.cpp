/*
 * Checks the conversions between hex text, packed numbers and colour values, and then the fixed
 * tables that map game keys to colours. The two text parsers run over tables of cases, and a fresh
 * log capture per case ties the error count to that one input. Later tests use the parser in turn,
 * turning text into a colour and back, and comparing table entries that hold the same colour in
 * two forms. Palette shades differ from the pure colours of the same name, so many expected values
 * depend on which of the two a function returns.
 */
#include "game/common/colours.h"

#include <gtest/gtest.h>

#include <cctype>
#include <utility>

#include "engine/log.h"

namespace {

struct TextCase {
  const char* text;
  COLOR3B want;
  std::size_t logs;  // error lines naming the function
};

TEST(Colours, Str2C3bReadsPairsAndFallsBack) {
  // Bad length and bad digits fail differently. Any length but six gives WHITE and one error,
  // while a bad pair turns into 255 for its own channel and logs nothing. So "0g1234" gives 255,
  // then 0x12 = 18 and 0x34 = 52. The literal with escapes is split in two because a hex escape
  // takes in every hex digit after it, and "ff" would become part of it.
  const TextCase cases[] = {
      {"ff0000", {255, 0, 0}, 0},
      {"FF8000", {255, 128, 0}, 0},
      {"a8A58b", {168, 165, 139}, 0},
      {"zz0000", {255, 0, 0}, 0},      // an unreadable pair is 255, silently
      {"0g1234", {255, 18, 52}, 0},    // half a pair is still unreadable
      {"+f-f f", {255, 255, 255}, 0},  // no signs or spaces inside a pair
      {"0x1234", {255, 18, 52}, 0},
      {"ffff", COLOR3B::WHITE, 1},
      {"", COLOR3B::WHITE, 1},
      {"ff00001", COLOR3B::WHITE, 1},
      {"\xE2\x99\x82"
       "ff",
       COLOR3B::WHITE, 1},  // five characters, six bytes: taken as bytes
      {nullptr, COLOR3B::WHITE, 1},
  };
  for (const TextCase& c : cases) {
    engine::logging::Capture cap;
    COLOR3B got = Str2C3b(c.text);
    // Null is one of the inputs, so failure messages need a printable name for it.
    const char* shown = c.text ? c.text : "(absent)";
    EXPECT_EQ(got, c.want) << shown;
    EXPECT_EQ(cap.Errors(), c.logs) << shown;
    if (c.logs) {
      EXPECT_EQ(cap.Lines().back().text, "Str2C3b") << shown;
    }
  }
}

TEST(Colours, Str2C3bExSkipsAlpha) {
  // Eight digits are needed here and the first pair is skipped: "80ff8000" leaves ff, 80, 00,
  // which is 255, 128, 0. Six digits, right for Str2C3b, are the wrong length for this parser.
  const TextCase cases[] = {
      {"80ff8000", {255, 128, 0}, 0}, {"zz35F3ff", COLOR3B::BLUE, 0},  // the alpha pair is never read
      {"ffzz0000", {255, 0, 0}, 0},   {"ff8000", COLOR3B::WHITE, 1},  {nullptr, COLOR3B::WHITE, 1},
  };
  for (const TextCase& c : cases) {
    engine::logging::Capture cap;
    const char* shown = c.text ? c.text : "(absent)";
    EXPECT_EQ(Str2C3bEx(c.text), c.want) << shown;
    EXPECT_EQ(cap.Errors(), c.logs) << shown;
    if (c.logs) {
      // The error has to carry this parser's own name, not that of Str2C3b.
      EXPECT_EQ(cap.Lines().back().text, "Str2C3bEx") << shown;
    }
  }
}

TEST(Colours, TextRoundTripIsLowerCase) {
  // Palette white is 254, 255, 230. That makes the WHITE fallback distinct from the 255, 255, 255
  // that three unreadable pairs produce.
  EXPECT_EQ(C3b2Str(COLOR3B::WHITE), "feffe6");
  EXPECT_EQ(C3b2Str({0, 10, 255}), "000aff");
  for (const char* text : {"00ff00", "A8A58B", "0a0B0c", "ffffff", "000000"}) {
    std::string lower = text;
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(C3b2Str(Str2C3b(text)), lower);
  }
}

TEST(Colours, AColourNumberKeepsItsFirstSixDigits) {
  // The digits are taken from the front of the printed number, so a leading alpha byte pushes the
  // colour along: 0xffabcdef gives ffabcd and loses the last pair.
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0xff8533u, "ff8533"},   {0x00ff00u, "00ff00"},   // zero-padded
      {0x0u, "000000"},        {0x1ff8533u, "1ff853"},  // seven digits: the leading six, not the low 24 bits
      {0xffabcdefu, "ffabcd"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(ColourHexFirstSix(number), text) << number;
}

TEST(Colours, UInt2C3bMapsPureColoursToPalette) {
  struct Case {
    std::uint32_t argb;
    COLOR3B want;
  };
  // The decimal rows are packed values too: 11052427 is 0xA8A58B and 4294927360 is 0xFFFF6400.
  // Opaque blue has no palette mapping and stays 0, 0, 255, although COLOR3B::BLUE is another
  // shade.
  const Case cases[] = {
      {0xFFFFFFFFu, COLOR3B::WHITE},  {0xFFFF0000u, COLOR3B::RED},  {0xFF00FF00u, COLOR3B::GREEN},
      {4294967295u, {254, 255, 230}}, {11052427u, {168, 165, 139}}, {4294927360u, {255, 100, 0}},
      {0x00FFFFFFu, {255, 255, 255}},  // only the opaque forms are palette shades
      {0x7FFF0000u, {255, 0, 0}},     {0xFF0000FFu, {0, 0, 255}},   {0u, {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(UInt2C3b(c.argb), c.want) << std::hex << c.argb;
}

TEST(Colours, UInt2C4fKeepsPureColoursAndOpaqueAlpha) {
  // Unlike UInt2C3b, the float form does not swap in palette shades: opaque white is 1, 1, 1.
  EXPECT_EQ(UInt2C4f(0xFFFFFFFFu), (COLOR4F{1, 1, 1, 1}));
  EXPECT_EQ(UInt2C4f(0xFFFF0000u), (COLOR4F{1, 0, 0, 1}));
  EXPECT_EQ(UInt2C4f(0xFF00FF00u), (COLOR4F{0, 1, 0, 1}));
  COLOR4F half = UInt2C4f(0x00336699u);  // alpha byte 0 still gives alpha 1
  // 0x33 is 51, and 51 / 255 is about 0.2, which a float can't hold exactly, hence the tolerant
  // comparison.
  EXPECT_FLOAT_EQ(half.r, 0x33 / 255.0f);
  EXPECT_FLOAT_EQ(half.g, 0x66 / 255.0f);
  EXPECT_FLOAT_EQ(half.b, 0x99 / 255.0f);
  EXPECT_FLOAT_EQ(half.a, 1.0f);
}

TEST(Colours, PaletteShadesAreNotPure) {
  EXPECT_FALSE(IsC3bEqual(COLOR3B::WHITE, {255, 255, 255}));
  EXPECT_TRUE(IsC3bEqual(COLOR3B::BRIGHT_GREEN, {0, 255, 0}));
  EXPECT_EQ(C3b2Str(COLOR3B::GREEN), "01e206");
  EXPECT_EQ(C3b2Str(COLOR3B::ORANGE3), "ff7a00");
}

TEST(Colours, LookupTablesGiveNothingForUnknownKeys) {
  // The keys sit on the edges of bands: 12 still has the colour of 0, 13 has the next one, 48 has
  // a colour and 49 has none.
  EXPECT_EQ(STRENGTH_COLOR.Find(0), "1eff00");
  EXPECT_EQ(STRENGTH_COLOR.Find(12), "1eff00");
  EXPECT_EQ(STRENGTH_COLOR.Find(13), "36c4ff");
  EXPECT_EQ(STRENGTH_COLOR.Find(36), "b446ff");
  EXPECT_EQ(STRENGTH_COLOR.Find(48), "ff7f00");
  EXPECT_FALSE(STRENGTH_COLOR.Find(49));
  EXPECT_FALSE(STRENGTH_COLOR.Find(-1));

  EXPECT_EQ(ITEM_COLOR.Find(GameEnum::ITEM_COLOR_GLOD), COLOR3B::G_Y);
  EXPECT_EQ(EQUIP_COLOR.Find(GameEnum::EQUIP_COLOR_TEMP), COLOR3B::G_Y);
  EXPECT_EQ(CAMP_COLOR.Find(GameEnum::ROLE_CAMP_3), "36c4ff");
  EXPECT_EQ(CAMP_COLOR3B.Find(GameEnum::ROLE_CAMP_0), COLOR3B::WHITE);
  EXPECT_EQ(PROF_COLOR3B.Find(GameEnum::ROLE_PROF_2), (COLOR3B{219, 112, 219}));
  EXPECT_EQ(JINJIE_COLOR3B.Find(11), COLOR3B::RED);
  EXPECT_FALSE(JINJIE_COLOR3B.Find(12));
  EXPECT_FALSE(PERI_COLOR3B.Find(0));
  EXPECT_EQ(PERI_HALO_COCOR3B.Find(1), COLOR3B::WHITE);
  EXPECT_EQ(ATTACKMODE_COCOR3B.Find(7), (COLOR3B{255, 115, 31}));
  EXPECT_FALSE(ATTACKMODE_COCOR3B.Find(8));

  auto female = SEX_COLOR.Find(GameEnum::FEMALE);
  // The entry is dereferenced below, so a missing one must stop the test here.
  ASSERT_TRUE(female);
  EXPECT_EQ(female->symbol, "♀");
  EXPECT_EQ(female->text, "db70db");
  // An entry stores its colour both as text and as a value. This keeps the two in step: db70db is
  // 219, 112, 219.
  EXPECT_EQ(Str2C3b(female->text), female->colour);
  EXPECT_EQ(SEX_COLOR.Find(GameEnum::MALE)->colour, Str2C3b("00ffff"));
}

}  // namespace
