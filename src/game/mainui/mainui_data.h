#pragma once
// The HUD's data model: the last attack mode the server announced, a 30-second button
// cooldown, and the HUD's shared enumerations.
#include <string_view>

#include "runtime/singleton_slot.h"

// Kinds of tip icon on the chat strip; the value is also the icon's picture number.
namespace MAINUI_TIP_TYPE {
inline constexpr int SOCIETY = 1;
inline constexpr int PRIVATE_CHAT = 2;
inline constexpr int TEAM = 3;
inline constexpr int EXPBALL = 5;
inline constexpr int GUILD_LEAGUE = 6;
inline constexpr int CALL_GUILD_MEMBER = 7;
inline constexpr int GUILD_APPLY = 8;
inline constexpr int GUILD_INVITE = 9;
inline constexpr int REQUEST_MARRY = 10;
inline constexpr int BOSS_CHANGE = 11;
inline constexpr int BAG_FULL = 12;
inline constexpr int INVATE_PINGDAN = 15;
inline constexpr int Guild_LEAGUE = 16;  // not the same kind as GUILD_LEAGUE
inline constexpr int MAIL = 23;
inline constexpr int GUILD_REDBAG = 29;
inline constexpr int GUILD_BLESS = 30;
inline constexpr int EXCHANGE = 31;
inline constexpr int COMPOSE = 32;
inline constexpr int VIP = 33;
inline constexpr int CHARGEAWARD = 34;
inline constexpr int DeathDrop = 35;
inline constexpr int COMPOSE_GoLdEq = 37;
inline constexpr int QUENCHELEMENT = 38;
inline constexpr int MOHUNMIBAO_REFRESH = 39;
inline constexpr int WIPE_BOSS_OPEN = 41;
inline constexpr int CUI_XING_OPEN = 42;
inline constexpr int COMPOSE_ShouHuEq = 43;
}  // namespace MAINUI_TIP_TYPE

// What the left tracker shows.
namespace ActiveFbType {
inline constexpr int Task = 1;
inline constexpr int Common = 2;
inline constexpr int Gongcheng = 3;
}  // namespace ActiveFbType

// How an activity guide panel opens.
namespace ActivePanelType {
inline constexpr int NotType = 1;
inline constexpr int TypeOne = 2;
inline constexpr int TypeTwo = 3;
}  // namespace ActivePanelType

// Activity ids the guide panels name.
namespace ActiveFbID {
inline constexpr int ShiMuShaoZhu = 1;
inline constexpr int StrengthFb = 5;
inline constexpr int MagicCity = 10;
inline constexpr int DesertKillGod = 11;
inline constexpr int XuKongShiLian = 12;
inline constexpr int CombineServerArena = 14;
inline constexpr int CombineServerBattle = 15;
inline constexpr int GuildShouWeiBoss = 16;
inline constexpr int ShaDaoRanking = 21;
inline constexpr int SpringMonsterCome = 28;
inline constexpr int MoBaiChengZhu = 32;
inline constexpr int SpecialRingBoss = 34;
inline constexpr int KuaFuLianShai2 = 42;
inline constexpr int SixProperty = 45;
inline constexpr int JiQingPaoDian = 54;
inline constexpr int KuaFuLianShai = 63;
inline constexpr int FengShanWarfare = 64;
inline constexpr int ManyPeoplePk = 67;
inline constexpr int MountFuben = 72;
inline constexpr int ESCORT = 73;
inline constexpr int CrossEndlessTrain = 75;
inline constexpr int KunShouZhiDou = 76;
inline constexpr int CrossViolentChallenge = 78;
}  // namespace ActiveFbID

// The supply contention's activity id.
inline constexpr int kSupplyContentionActId = 35;

class MainuiData : public Singleton<MainuiData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MainuiData]:Attempt to create singleton twice!";
  static constexpr double kBtnOnclickCd = 30;

  void SetPkMode(int mode) { pkMode = mode; }
  int GetPkMode() const { return pkMode; }
  // The cooldown ends 30 s from now on the client clock.
  void SetBtnOnclickCdEndTime();
  bool GetOnClickCdIsEnd() const;

 private:
  int pkMode = 0;
  double btn_onclick_cd_time = 0;
};
