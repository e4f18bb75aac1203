#pragma once
// The shared colour vocabulary: the named palette, colours with alpha, the lookup tables by
// quality, camp, level, sex and the like, and conversions between colours and their text and
// number forms. Everything is a constant or a pure function.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct COLOR3B {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(const COLOR3B&, const COLOR3B&) = default;

  // The palette. WHITE is a warm off-white and GREEN is not pure green: windows are tuned to
  // these shades, so they are not to be "corrected".
  static const COLOR3B WHITE;
  static const COLOR3B GREEN;
  static const COLOR3B BRIGHT_GREEN;
  static const COLOR3B BLUE;
  static const COLOR3B LIGHT_BLUE;
  static const COLOR3B PURPLE;
  static const COLOR3B PURPLE2;
  static const COLOR3B ORANGE;
  static const COLOR3B RED;
  static const COLOR3B YELLOW;
  static const COLOR3B G_Y;
  static const COLOR3B GOLD;
  static const COLOR3B DULL_GOLD;
  static const COLOR3B BLACK;
  static const COLOR3B BROWN;
  static const COLOR3B GRAY;
  static const COLOR3B OLIVE;
  static const COLOR3B PINK;
  static const COLOR3B LIGHT_BROWN;
  static const COLOR3B G_W;
  static const COLOR3B G_W2;
  static const COLOR3B R_Y;
  static const COLOR3B DEEP_R_Y;
  static const COLOR3B DEEP_ORANGE;
  static const COLOR3B WHITE_LIGHT;
  static const COLOR3B LIGHT_YELLOW;
  static const COLOR3B ORANGE2;
  static const COLOR3B ORANGE3;
};

inline constexpr COLOR3B COLOR3B::WHITE{254, 255, 230};
inline constexpr COLOR3B COLOR3B::GREEN{1, 226, 6};
inline constexpr COLOR3B COLOR3B::BRIGHT_GREEN{0, 255, 0};
inline constexpr COLOR3B COLOR3B::BLUE{53, 243, 255};
inline constexpr COLOR3B COLOR3B::LIGHT_BLUE{22, 221, 221};
inline constexpr COLOR3B COLOR3B::PURPLE{255, 55, 210};
inline constexpr COLOR3B COLOR3B::PURPLE2{255, 0, 255};
inline constexpr COLOR3B COLOR3B::ORANGE{255, 187, 56};
inline constexpr COLOR3B COLOR3B::RED{243, 0, 0};
inline constexpr COLOR3B COLOR3B::YELLOW{255, 255, 0};
inline constexpr COLOR3B COLOR3B::G_Y{244, 255, 0};
inline constexpr COLOR3B COLOR3B::GOLD{255, 200, 0};
inline constexpr COLOR3B COLOR3B::DULL_GOLD{199, 179, 119};
inline constexpr COLOR3B COLOR3B::BLACK{0, 0, 0};
inline constexpr COLOR3B COLOR3B::BROWN{81, 43, 27};
inline constexpr COLOR3B COLOR3B::GRAY{111, 111, 111};
inline constexpr COLOR3B COLOR3B::OLIVE{237, 217, 178};
inline constexpr COLOR3B COLOR3B::PINK{219, 112, 219};
inline constexpr COLOR3B COLOR3B::LIGHT_BROWN{156, 139, 111};
inline constexpr COLOR3B COLOR3B::G_W{176, 166, 148};
inline constexpr COLOR3B COLOR3B::G_W2{244, 230, 207};
inline constexpr COLOR3B COLOR3B::R_Y{190, 135, 64};
inline constexpr COLOR3B COLOR3B::DEEP_R_Y{227, 131, 73};
inline constexpr COLOR3B COLOR3B::DEEP_ORANGE{226, 185, 61};
inline constexpr COLOR3B COLOR3B::WHITE_LIGHT{170, 255, 255};
inline constexpr COLOR3B COLOR3B::LIGHT_YELLOW{255, 236, 194};
inline constexpr COLOR3B COLOR3B::ORANGE2{255, 170, 0};
inline constexpr COLOR3B COLOR3B::ORANGE3{255, 122, 0};

struct COLOR4B {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend constexpr bool operator==(const COLOR4B&, const COLOR4B&) = default;

  static const COLOR4B BLACK;  // one-pixel text outlines
  static const COLOR4B RED;
  static const COLOR4B GREEN;
};

inline constexpr COLOR4B COLOR4B::BLACK{0, 0, 0, 255};
inline constexpr COLOR4B COLOR4B::RED{255, 0, 0, 255};
inline constexpr COLOR4B COLOR4B::GREEN{0, 255, 0, 255};

// Channels from 0 to 1.
struct COLOR4F {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  friend constexpr bool operator==(const COLOR4F&, const COLOR4F&) = default;
};

// Members of the game constants that key the tables below. The numbers are the server's:
// when the shared game constants header arrives these move there and the tables follow it.
namespace GameEnum {
inline constexpr int ITEM_COLOR_WHITE = 0;
inline constexpr int ITEM_COLOR_GREEN = 1;
inline constexpr int ITEM_COLOR_BLUE = 2;
inline constexpr int ITEM_COLOR_PURPLE = 3;
inline constexpr int ITEM_COLOR_ORANGE = 4;
inline constexpr int ITEM_COLOR_RED = 5;
inline constexpr int ITEM_COLOR_GLOD = 6;

inline constexpr int EQUIP_COLOR_GREEN = 1;
inline constexpr int EQUIP_COLOR_BLUE = 2;
inline constexpr int EQUIP_COLOR_PURPLE = 3;
inline constexpr int EQUIP_COLOR_ORANGE = 4;
inline constexpr int EQUIP_COLOR_RED = 5;
inline constexpr int EQUIP_COLOR_TEMP = 6;

inline constexpr int ROLE_CAMP_0 = 0;
inline constexpr int ROLE_CAMP_1 = 1;
inline constexpr int ROLE_CAMP_2 = 2;
inline constexpr int ROLE_CAMP_3 = 3;

inline constexpr int MALE = 0;
inline constexpr int FEMALE = 1;

inline constexpr int ROLE_PROF_1 = 1;
inline constexpr int ROLE_PROF_2 = 2;
inline constexpr int ROLE_PROF_3 = 3;
inline constexpr int ROLE_PROF_4 = 4;
}  // namespace GameEnum

// A fixed map from integer keys to values; a key it does not hold gives nothing, and the
// caller picks its own fallback.
template <class V>
struct KeyedRow {
  int key;
  V value;
};

template <class V, std::size_t N>
struct KeyedTable {
  std::array<KeyedRow<V>, N> rows;

  constexpr std::optional<V> Find(int key) const {
    for (const KeyedRow<V>& row : rows) {
      if (row.key == key) return row.value;
    }
    return std::nullopt;
  }
};

template <class V, std::size_t N>
constexpr KeyedTable<V, N> MakeKeyedTable(const KeyedRow<V> (&rows)[N]) {
  KeyedTable<V, N> table{};
  for (std::size_t i = 0; i < N; ++i) table.rows[i] = rows[i];
  return table;
}

struct SexColour {
  std::string_view symbol;  // "♂" / "♀"
  std::string_view text;    // rrggbb for rich text
  COLOR3B colour;
};

inline constexpr auto ITEM_COLOR = MakeKeyedTable<COLOR3B>({
    {GameEnum::ITEM_COLOR_WHITE, COLOR3B::WHITE},
    {GameEnum::ITEM_COLOR_GREEN, COLOR3B::GREEN},
    {GameEnum::ITEM_COLOR_BLUE, COLOR3B::BLUE},
    {GameEnum::ITEM_COLOR_PURPLE, COLOR3B::PURPLE},
    {GameEnum::ITEM_COLOR_ORANGE, COLOR3B::ORANGE},
    {GameEnum::ITEM_COLOR_RED, COLOR3B::RED},
    {GameEnum::ITEM_COLOR_GLOD, COLOR3B::G_Y},
});

inline constexpr auto EQUIP_COLOR = MakeKeyedTable<COLOR3B>({
    {GameEnum::EQUIP_COLOR_GREEN, COLOR3B::GREEN},
    {GameEnum::EQUIP_COLOR_BLUE, COLOR3B::BLUE},
    {GameEnum::EQUIP_COLOR_PURPLE, COLOR3B::PURPLE},
    {GameEnum::EQUIP_COLOR_ORANGE, COLOR3B::ORANGE},
    {GameEnum::EQUIP_COLOR_RED, COLOR3B::RED},
    {GameEnum::EQUIP_COLOR_TEMP, COLOR3B::G_Y},
});

inline constexpr auto CAMP_COLOR = MakeKeyedTable<std::string_view>({
    {GameEnum::ROLE_CAMP_0, "ffffff"},
    {GameEnum::ROLE_CAMP_1, "ff7f00"},
    {GameEnum::ROLE_CAMP_2, "1eff00"},
    {GameEnum::ROLE_CAMP_3, "36c4ff"},
});

inline constexpr auto CAMP_COLOR3B = MakeKeyedTable<COLOR3B>({
    {GameEnum::ROLE_CAMP_0, COLOR3B::WHITE},
    {GameEnum::ROLE_CAMP_1, COLOR3B::ORANGE},
    {GameEnum::ROLE_CAMP_2, COLOR3B::GREEN},
    {GameEnum::ROLE_CAMP_3, COLOR3B::BLUE},
});

// Strengthening levels 0 to 48, twelve levels to a colour.
inline constexpr auto STRENGTH_COLOR = [] {
  KeyedTable<std::string_view, 49> table{};
  for (int level = 0; level <= 48; ++level) {
    std::string_view text = level <= 12 ? "1eff00" : level <= 24 ? "36c4ff" : level <= 36 ? "b446ff" : "ff7f00";
    table.rows[static_cast<std::size_t>(level)] = {level, text};
  }
  return table;
}();

inline constexpr auto SEX_COLOR = MakeKeyedTable<SexColour>({
    {GameEnum::MALE, {"♂", "00ffff", {0, 255, 255}}},
    {GameEnum::FEMALE, {"♀", "db70db", {219, 112, 219}}},
});

inline constexpr auto PROF_COLOR3B = MakeKeyedTable<COLOR3B>({
    {GameEnum::ROLE_PROF_1, {0, 255, 255}},
    {GameEnum::ROLE_PROF_2, {219, 112, 219}},
    {GameEnum::ROLE_PROF_3, {0, 255, 255}},
    {GameEnum::ROLE_PROF_4, {0, 255, 255}},
});

// Advancement steps 0 to 11.
inline constexpr auto JINJIE_COLOR3B = MakeKeyedTable<COLOR3B>({
    {0, COLOR3B::WHITE},
    {1, COLOR3B::GREEN},
    {2, COLOR3B::GREEN},
    {3, COLOR3B::BLUE},
    {4, COLOR3B::BLUE},
    {5, COLOR3B::PURPLE},
    {6, COLOR3B::PURPLE},
    {7, COLOR3B::ORANGE},
    {8, COLOR3B::ORANGE},
    {9, COLOR3B::RED},
    {10, COLOR3B::RED},
    {11, COLOR3B::RED},
});

inline constexpr auto NEW_EQUIP_COLOR = MakeKeyedTable<COLOR3B>({
    {0, COLOR3B::WHITE},
    {1, COLOR3B::GREEN},
    {2, COLOR3B::BLUE},
    {3, COLOR3B::PURPLE},
    {4, COLOR3B::ORANGE},
});

// Companion quality 1 to 6.
inline constexpr auto PERI_COLOR3B = MakeKeyedTable<COLOR3B>({
    {1, COLOR3B::WHITE},
    {2, COLOR3B::GREEN},
    {3, COLOR3B::BLUE},
    {4, COLOR3B::PURPLE},
    {5, COLOR3B::ORANGE},
    {6, COLOR3B::RED},
});

// Companion halo 0 to 5.
inline constexpr auto PERI_HALO_COCOR3B = MakeKeyedTable<COLOR3B>({
    {0, COLOR3B::WHITE},
    {1, COLOR3B::WHITE},
    {2, COLOR3B::GREEN},
    {3, COLOR3B::BLUE},
    {4, COLOR3B::PURPLE},
    {5, COLOR3B::ORANGE},
});

// Attack modes 0 to 7, as the server numbers them.
inline constexpr auto ATTACKMODE_COCOR3B = MakeKeyedTable<COLOR3B>({
    {0, COLOR3B::GREEN},
    {1, COLOR3B::PURPLE},
    {2, COLOR3B::BLUE},
    {3, COLOR3B::RED},
    {4, COLOR3B::RED},
    {5, COLOR3B::ORANGE},
    {6, COLOR3B::ORANGE},
    {7, {255, 115, 31}},
});

// Six lower-case hex digits rrggbb.
std::string C3b2Str(const COLOR3B& colour);

// A colour number (an item config's `color`) as six lower-case hex digits, zero-padded; a number
// that takes more than six digits keeps its first six.
std::string ColourHexFirstSix(std::uint32_t colour);

// Text rrggbb (either case). A text that is absent or not exactly 6 bytes long gives WHITE and
// logs "Str2C3b"; a pair that is not two hex digits gives 255 in its channel.
COLOR3B Str2C3b(std::string_view text);
COLOR3B Str2C3b(const char* text);  // nullptr counts as absent

// Text aarrggbb: as Str2C3b with length 8 and the log line "Str2C3bEx"; the alpha is ignored.
COLOR3B Str2C3bEx(std::string_view text);
COLOR3B Str2C3bEx(const char* text);

// 0xAARRGGBB. Opaque pure white, red and green become the palette's WHITE, RED and GREEN;
// anything else takes its low 24 bits.
COLOR3B UInt2C3b(std::uint32_t argb);

// 0xAARRGGBB with alpha always 1; unlike UInt2C3b the pure colours stay pure.
COLOR4F UInt2C4f(std::uint32_t argb);

bool IsC3bEqual(const COLOR3B& a, const COLOR3B& b);
