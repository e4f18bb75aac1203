#pragma once
// Vocabulary of the tutorial records: comparison operators, step kinds and condition kinds.
// Records write them as numbers; each member is a named constant and a row of its table, so a
// number read from a record can be checked against the table.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

struct GuideNumberRow {
  std::string_view name;
  int number;
};

namespace guide_detail {
template <std::size_t N>
constexpr std::optional<int> Find(const std::array<GuideNumberRow, N>& rows, std::string_view name) {
  auto it = std::find_if(rows.begin(), rows.end(), [name](const GuideNumberRow& r) { return r.name == name; });
  if (it == rows.end()) return std::nullopt;
  return it->number;
}

template <std::size_t N>
constexpr bool HasNumber(const std::array<GuideNumberRow, N>& rows, int number) {
  return std::any_of(rows.begin(), rows.end(), [number](const GuideNumberRow& r) { return r.number == number; });
}

template <std::size_t N>
constexpr bool NumbersAreUnique(const std::array<GuideNumberRow, N>& rows) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (rows[i].number == rows[j].number) return false;
  return true;
}
}  // namespace guide_detail

#define GUIDE_NUMBER_CONST(name, number) inline constexpr int name = number;
#define GUIDE_NUMBER_ROW(name, number) GuideNumberRow{#name, number},
#define GUIDE_NUMBER_TABLE(LIST)                                                                       \
  LIST(GUIDE_NUMBER_CONST)                                                                             \
  inline constexpr auto kRows = std::to_array<GuideNumberRow>({LIST(GUIDE_NUMBER_ROW)});               \
  constexpr std::optional<int> Find(std::string_view name) { return guide_detail::Find(kRows, name); } \
  constexpr bool IsKnown(int number) { return guide_detail::HasNumber(kRows, number); }

// The actual quantity compared with a condition's value; any other number compares false.
#define CLIENT_OP_TYPES(X) X(Low, 1) X(High, 2) X(Equ, 3) X(LowEqu, 4) X(HighEqu, 5)

// How a step finds its target.
#define CLIENT_GUIDE_STEP_TYPES(X) \
  X(CommonButton, 1) X(TabButton, 2) X(ListView, 3) X(Grid, 4) X(AutoClose, 5) X(RenderTable, 6) X(DelayDoNxt, 7)

// What a condition tests. There is no kind 51 to 59; a condition of an unlisted kind never holds.
#define CLIENT_GUIDE_CONDITION_TYPES(X)                                                                                \
  X(UpLevel, 1)                                                                                                        \
  X(EquipXf, 2) X(HasTask, 3) X(HeroFight, 4) X(EquipSd, 5) X(BindYB, 6) X(BagEquipCount, 7) X(HasWeapon, 8)           \
      X(WeaponStrength, 9) X(GoldCoin, 10) X(BagNilCount, 11) X(HasDress, 12) X(DressStrength, 13) X(EquipHz, 14)      \
          X(BagItemCount, 15) X(CurScene, 16) X(PrevScene, 17) X(EquipBs, 18) X(RoleLevel, 19) X(PreGuideID, 20)       \
              X(ModuleVisible, 21) X(SettingCheckHp, 22) X(RoleCircle, 23) X(OpenServerDay, 24) X(UpCircle, 25)        \
                  X(UpServerDay, 26) X(CircleSoul, 27) X(CircleSoulTick, 28) X(GuideSelfExeCount, 29) X(WingLevel, 30) \
                      X(WingExp, 31) X(BagEmptyCnt, 32) X(YBCnt, 33) X(MadAtkLev, 34) X(CutLev, 35)                    \
                          X(AchieveFetch, 36) X(VipLev, 37) X(DiamondCnt, 38) X(VipNotFetched, 39)                     \
                              X(StarDrillDiamondCnt, 40) X(PetLev, 41) X(AllStrengthenLv, 42) X(TurnTableCnt, 43)      \
                                  X(WelfareLoginFetch, 44) X(YBAwardFetch, 45) X(KillDevilFloor, 46) X(JueWeiJie, 47)  \
                                      X(DragonGold, 48) X(XFLv, 49) X(TaskCanCommit, 50) X(LegendaryZhanlingAward, 60)

namespace ClientOpType {
GUIDE_NUMBER_TABLE(CLIENT_OP_TYPES)
}  // namespace ClientOpType

namespace ClientGuideStepType {
GUIDE_NUMBER_TABLE(CLIENT_GUIDE_STEP_TYPES)
}  // namespace ClientGuideStepType

namespace ClientGuideConditionType {
GUIDE_NUMBER_TABLE(CLIENT_GUIDE_CONDITION_TYPES)
}  // namespace ClientGuideConditionType

#undef GUIDE_NUMBER_TABLE
#undef GUIDE_NUMBER_ROW
#undef GUIDE_NUMBER_CONST
#undef CLIENT_OP_TYPES
#undef CLIENT_GUIDE_STEP_TYPES
#undef CLIENT_GUIDE_CONDITION_TYPES

// Records are told apart by number alone, so two members with one number would read as one.
static_assert(guide_detail::NumbersAreUnique(ClientOpType::kRows));
static_assert(guide_detail::NumbersAreUnique(ClientGuideStepType::kRows));
static_assert(guide_detail::NumbersAreUnique(ClientGuideConditionType::kRows));
