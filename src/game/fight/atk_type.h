#pragma once
// Attack types: the server's atk_type numbers of a hit (SCEntityBeHit), shared with the dev
// server's scenarios.
namespace ATK_TYPE {
inline constexpr int NORMAL = 0;
inline constexpr int BAOJI = 1;       // critical
inline constexpr int BOSS_BAOJI = 2;  // critical on a boss
inline constexpr int SHANBI = 3;      // dodge
inline constexpr int Lianji = 4;      // double hit
inline constexpr int ThreeAtk = 5;    // triple hit
inline constexpr int QIEGE = 6;       // cut
inline constexpr int VIR_QIEGE = 7;   // the cut share of a normal hit, split off by the client
inline constexpr int YAZHI = 8;       // suppression
inline constexpr int DuShe = 9;
inline constexpr int PET = 10;    // damage by a pet
inline constexpr int DIZZY = 11;  // paralysis
inline constexpr int FROZEN = 12;
inline constexpr int ChaoFeng = 13;  // taunt
inline constexpr int MianYi = 14;    // immune
inline constexpr int ZhisiMy = 15;   // immune to a lethal blow
inline constexpr int HpZhiXiShou = 16;
inline constexpr int JinJiFanTan = 17;
inline constexpr int ExtendSKILL = 18;  // an extended skill; its number travels in the hurt value
inline constexpr int DISARM = 19;
inline constexpr int Count = 20;

constexpr bool IsKnown(int type) { return type >= 0 && type < Count; }

// Types that show their word even when the hurt value is 0.
constexpr bool IsWordOnly(int type) {
  switch (type) {
    case SHANBI:
    case ChaoFeng:
    case MianYi:
    case ZhisiMy:
    case HpZhiXiShou:
    case JinJiFanTan:
    case ExtendSKILL:
      return true;
    default:
      return false;
  }
}
}  // namespace ATK_TYPE
