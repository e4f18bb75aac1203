/*
 * Numbers the kinds of target from 0 to 38. ReadTask copies the config's `type` into TaskTargetCfg
 * without checking it against these constants, and MakeRecord passes it on as target_type. The
 * numbers therefore have to agree with the task records: renumbering a kind changes the meaning of
 * existing configs.
 */
#pragma once
// Kinds of a task target (std_task.target[i].type): what the role has to do.
namespace TaskTarget {
// Also what a target without a `type` becomes, since ReadTask falls back to 0.
inline constexpr int Monster = 0;
inline constexpr int SceneKillAnyMon = 1;
inline constexpr int KillLevelMonster = 2;
inline constexpr int Collect = 3;
inline constexpr int CollectNotClearProgress = 4;
inline constexpr int Consume = 5;
inline constexpr int Dialog = 6;
inline constexpr int Send = 7;
inline constexpr int ActorLevel = 8;
inline constexpr int KillBoss = 9;
inline constexpr int CountEquipTakeOn = 10;
inline constexpr int CountCircleEquipTakeOn = 11;
inline constexpr int FinishFumoTick = 12;
inline constexpr int SearchScene = 13;
inline constexpr int Acitivity = 14;
inline constexpr int EnterGuild = 15;
inline constexpr int ComposeEquipUpgrade = 16;
inline constexpr int EquipOperation = 17;
inline constexpr int KillMonsterEqualStep = 18;
inline constexpr int KillMonsterEqualStep1 = 19;
inline constexpr int SkyTower = 20;
inline constexpr int OneOfItems = 21;
inline constexpr int BuyItem = 22;
inline constexpr int UseSkillBook = 23;
inline constexpr int qtSkillExtend = 24;
inline constexpr int AnimaTiar = 25;
inline constexpr int EightDiagramTiar = 26;
inline constexpr int PropertyStrong = 27;
inline constexpr int VipLevel = 28;
inline constexpr int Reincarnation = 29;
inline constexpr int Hallows = 30;
inline constexpr int CircleLevel = 31;
inline constexpr int HeroLevel = 32;
inline constexpr int qtEquipSuitLevel = 33;
inline constexpr int WingLevel = 34;
inline constexpr int qtBossHunter = 35;
inline constexpr int qtStrongPicture = 36;
inline constexpr int qtStarDiamond = 37;
// The highest number in use; a new kind goes after it, so that the existing ones keep their
// values.
inline constexpr int UpLevelSprite = 38;
}  // namespace TaskTarget
