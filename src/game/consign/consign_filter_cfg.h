#pragma once
// The buy page's category tree: four groups, each child a consignType of the item configs.
#include <array>
#include <span>
#include <string_view>

struct ConsignFilterChild {
  int consignType = 0;
  std::string_view name;
};

struct ConsignFilterGroup {
  int index = 0;
  std::string_view name;
  std::span<const ConsignFilterChild> child;
};

namespace consign_filter {
inline constexpr ConsignFilterChild kAll[] = {{0, "全部"}};
inline constexpr ConsignFilterChild kParts[] = {
    {1, "武器"}, {2, "衣服"}, {3, "头盔"},  {4, "戒指"},    {5, "手镯"},    {6, "项链"},    {7, "腰带"},
    {8, "鞋子"}, {9, "护体"}, {10, "麻痹"}, {11, "青龙印"}, {12, "玄武印"}, {13, "朱雀印"}, {14, "白虎印"}};
inline constexpr ConsignFilterChild kStars[] = {{15, "白羊星灵"}, {16, "天蝎星灵"}, {17, "水瓶星灵"}, {18, "天秤星灵"},
                                                {19, "狮子星灵"}, {20, "金牛星灵"}, {21, "双鱼星灵"}, {22, "室女星灵"},
                                                {23, "射手星灵"}, {24, "双子星灵"}, {25, "巨蟹星灵"}, {26, "摩羯星灵"}};
inline constexpr ConsignFilterChild kOthers[] = {{27, "技能书"}, {28, "转生丹"}, {29, "等级丹"}, {30, "其他"}};
}  // namespace consign_filter

inline constexpr std::array<ConsignFilterGroup, 4> ConsignFilterCfg = {{
    {1, "全部", consign_filter::kAll},
    {2, "部位", consign_filter::kParts},
    {3, "星灵", consign_filter::kStars},
    {4, "其他", consign_filter::kOthers},
}};
