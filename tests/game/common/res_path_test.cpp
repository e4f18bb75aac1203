/*
 * Checks the path strings that the ResPath builders return for images, frame sheets, map tiles,
 * sounds, logos and loading pictures. The fixture swaps the process-wide services, script globals
 * and agent adapter for its own and puts things back when a test ends. The builders look at the
 * debug and review flags, the files and the adapter at the moment of the call, so each test sets
 * its state first and calls afterwards. Tables of cases go through ExpectAll or ExpectSheets.
 * Scene tables and lent stage rules lie outside the fixture, and the tests that load them clear
 * them again.
 */
#include "game/common/res_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "agent/agent_adapter.h"
#include "agent/dev_agent_adapter.h"
#include "config/named_tables.h"
#include "config/scene_list.h"
#include "config/table_file.h"
#include "core/stage_paths.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/platform/res_manager.h"
#include "engine/services.h"
#include "game/common/lend_stage_paths.h"
#include "runtime/script_globals.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_literals;

// A channel build with its own pictures and, optionally, a logo and a loading picture.
class ChannelAdapter : public AgentAdapter {
 public:
  // The name and its has_ flag are set apart from each other, so a test can hold a name that is
  // not offered, or offer one that is empty. Both cases must fall back to the next choice.
  std::string logo;
  std::string loading;
  bool has_logo = false;
  bool has_loading = false;

  // This folder name is expected in none of the paths: GetAgentRes("logo.png") must still give
  // agentres/logo.png with this adapter installed.
  std::string_view Dir() const override { return "chan"; }
  std::string GetSpid() const override { return "aq1"; }
  // Answers from the flag alone, so it can be true while the logo is empty.
  // LogoComesFromTheChannelWhenItNamesOne relies on that.
  bool HasGetLogoResName() const override { return has_logo; }
  std::string GetLogoResName() const override { return logo; }
  bool HasGetLoadingbgName() const override { return has_loading; }
  std::string GetLoadingbgName() const override { return loading; }
};

// The fixture package under tests/data/respath, a fresh data path for downloads, the game
// layer's globals of a development build, and no channel adapter.
class ResPathTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so data_ exists before fs_ takes its path,
  // and fs_ before res_ takes a reference to it. The old globals are noted here, before the body
  // installs the new ones.
  ResPathTest()
      : fs_(std::string(CLIENT_TEST_DATA_DIR) + "/respath", data_.path()), res_(fs_), prev_globals_(&Globals()) {
    SetCurrentGlobals(&globals_);
    // In a debug build a frame sheet gets its normal pair whether or not the file exists. The
    // tests that list expected sheets need this, and those that check presence turn it off
    // themselves.
    globals_.IS_DEBUG = true;
    // A copy of the whole struct, taken before files and res are overwritten. It lets the
    // destructor undo later edits too, such as a test setting res to null.
    prev_services_ = engine::Services::Get();
    engine::Services::Get().files = &fs_;
    engine::Services::Get().res = &res_;
  }
  // Runs before the members are destroyed, so the services and globals stop pointing at fs_, res_
  // and globals_ while those still exist.
  ~ResPathTest() override {
    // Drops the adapter a test may have installed, so that the next test starts with none. The
    // logo test depends on this for its first check.
    AgentAdapter::SetCurrent(nullptr);
    engine::Services::Get() = prev_services_;
    SetCurrentGlobals(prev_globals_);
  }

  // A file that arrived in the download folder of the data path.
  void Download(const std::string& rel) {
    auto full = data_.path() / engine::FileSystem::kDownloadFolder / rel;
    // An output stream does not create folders. For res/effect/215.png the folders res/effect must
    // be made under the download folder first.
    std::filesystem::create_directories(full.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the next builder looks for it. Its content does not matter here, only that it
    // exists.
    std::ofstream(full) << "x";
  }

  // Must stay above fs_, which is built from its path. It is also destroyed after fs_ and res_, so
  // the folder outlives the objects that use it.
  test_support::TempDir data_;
  engine::FileSystem fs_;
  engine::ResManager res_;
  ScriptGlobals globals_;
  ScriptGlobals* prev_globals_;
  engine::Services prev_services_;
};

// The builder runs while the list of cases is being filled, so got already holds its result before
// any comparison starts. Flags changed after that have no effect on it.
struct PathCase {
  std::string got;
  const char* want;
};

// A wrong case does not stop the loop, so one run shows every mismatch. The printed index counts
// from 0 in the order of the list.
void ExpectAll(const std::vector<PathCase>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

// One row for each folder builder, all with the same name, so a failure points at the folder. Two
// builders may share a folder, as GetSkillIcon and GetSkillTitle do. The last rows pass an int, a
// double and a std::string to GetCommon, because the name may be any of these.
TEST_F(ResPathTest, FolderBuildersFillTheNameIntoTheirFolder) {
  ExpectAll({
      {ResPath::GetAchieve("x_1"), "res/xui/achieve/x_1.png"},
      {ResPath::GetActIcon("x_1"), "res/xui/act_icons/x_1.png"},
      {ResPath::GetActivityPic("x_1"), "res/xui/activity/x_1.png"},
      {ResPath::GetArena("x_1"), "res/xui/arena/x_1.png"},
      {ResPath::GetArtifact("x_1"), "res/xui/artifact/x_1.png"},
      {ResPath::GetArtifactName("x_1"), "res/xui/artifact_name/x_1.png"},
      {ResPath::GetAuditRoleCreate("x_1"), "res/xui/audit_role_create/x_1.png"},
      {ResPath::GetBaFuRoadPath("x_1"), "res/xui/ba_fu_road/x_1.png"},
      {ResPath::GetBag("x_1"), "res/xui/bag/x_1.png"},
      {ResPath::GetBaguaRes("x_1"), "res/xui/bagua/x_1.png"},
      {ResPath::GetBoss("x_1"), "res/xui/boss/x_1.png"},
      {ResPath::GetBossHead("x_1"), "res/xui/bosshead/x_1.png"},
      {ResPath::GetCharge("x_1"), "res/xui/charge/x_1.png"},
      {ResPath::GetChargeAwardPath("x_1"), "res/xui/charge_award/x_1.png"},
      {ResPath::GetChat("x_1"), "res/xui/chat/x_1.png"},
      {ResPath::GetChongzhi("x_1"), "res/xui/chongzhi/x_1.png"},
      {ResPath::GetCollectTaskPath("x_1"), "res/xui/collect_task/x_1.png"},
      {ResPath::GetCombineServerPath("x_1"), "res/xui/combineserveractivity/x_1.png"},
      {ResPath::GetCommon("x_1"), "res/xui/common/x_1.png"},
      {ResPath::GetCompose("x_1"), "res/xui/compose/x_1.png"},
      {ResPath::GetCrossActivity3v3Path("x_1"), "res/xui/cross_activity_3v3/x_1.png"},
      {ResPath::GetCrossActivityPath("x_1"), "res/xui/cross_activity/x_1.png"},
      {ResPath::GetCrossLandDailyRewdPath("x_1"), "res/xui/crossland_dailyrewd/x_1.png"},
      {ResPath::GetCrossLeaguePath("x_1"), "res/xui/cross_server_league/x_1.png"},
      {ResPath::GetDailyComparePath("x_1"), "res/xui/daily_compare/x_1.png"},
      {ResPath::GetDoubleKnifePath("x_1"), "res/xui/double_knife/x_1.png"},
      {ResPath::GetEquipBg("x_1"), "res/xui/equipbg/x_1.png"},
      {ResPath::GetEquipForge("x_1"), "res/xui/equip_forge/x_1.png"},
      {ResPath::GetEquipGod("x_1"), "res/xui/equip_god/x_1.png"},
      {ResPath::GetEscort("x_1"), "res/xui/escort/x_1.png"},
      {ResPath::GetExpliot("x_1"), "res/xui/exploit/x_1.png"},
      {ResPath::GetExplore("x_1"), "res/xui/explore/x_1.png"},
      {ResPath::GetFightResPath("x_1"), "res/xui/fight/x_1.png"},
      {ResPath::GetFreeFashionPath("x_1"), "res/xui/free_fashion/x_1.png"},
      {ResPath::GetFuben("x_1"), "res/xui/fuben/x_1.png"},
      {ResPath::GetFuncNotePic("x_1"), "res/xui/funcnote/x_1.png"},
      {ResPath::GetGetXinQuTeHuiPath("x_1"), "res/xui/xinqutehui/x_1.png"},
      {ResPath::GetGodGiftPath("x_1"), "res/xui/god_gift/x_1.png"},
      {ResPath::GetGuide("x_1"), "res/xui/guide/x_1.png"},
      {ResPath::GetGuild("x_1"), "res/xui/guild/x_1.png"},
      {ResPath::GetGuildWelfarePath("x_1"), "res/xui/guild_welfare/x_1.png"},
      {ResPath::GetHallow("x_1"), "res/xui/hallow/x_1.png"},
      {ResPath::GetHeadQiPaoPath("x_1"), "res/xui/personalization_head_qipao/x_1.png"},
      {ResPath::GetHunJiEq("x_1"), "res/xui/hunjieq/x_1.png"},
      {ResPath::GetInvestPlanRes("x_1"), "res/xui/invest_plan/x_1.png"},
      {ResPath::GetJobChangePath("x_1"), "res/xui/change_job/x_1.png"},
      {ResPath::GetKillBossRecord("x_1"), "res/xui/kill_boss_record/x_1.png"},
      {ResPath::GetKunShouZhiDouPath("x_1"), "res/xui/kunshouzhidou/x_1.png"},
      {ResPath::GetLevelRedBagPath("x_1"), "res/xui/level_red_bag/x_1.png"},
      {ResPath::GetLimitGiftBagPath("x_1"), "res/xui/limit_giftbag/x_1.png"},
      {ResPath::GetLimitedActivity("x_1"), "res/xui/limit_activity/x_1.png"},
      {ResPath::GetLogin("x_1"), "res/xui/login/x_1.png"},
      {ResPath::GetMail("x_1"), "res/xui/mail/x_1.png"},
      {ResPath::GetMainui("x_1"), "res/xui/mainui/x_1.png"},
      {ResPath::GetManyPeoplePkPath("x_1"), "res/xui/manypeoplepk/x_1.png"},
      {ResPath::GetMap("x_1"), "res/xui/map/x_1.png"},
      {ResPath::GetMoHunMiBaoPath("x_1"), "res/xui/mohunmibao/x_1.png"},
      {ResPath::GetMountFbPath("x_1"), "res/xui/mount_fuben/x_1.png"},
      {ResPath::GetMyDicPath("x_1"), "res/xui/mydic/x_1.png"},
      {ResPath::GetNationalDayPath("x_1"), "res/xui/national_day/x_1.png"},
      {ResPath::GetNpcPic("x_1"), "res/xui/npc/x_1.png"},
      {ResPath::GetOneYuanGiftPath("x_1"), "res/xui/one_yuan_gift/x_1.png"},
      {ResPath::GetOpenServerActivities("x_1"), "res/xui/openserviceacitivity/x_1.png"},
      {ResPath::GetOpenServerFreeGivePath("x_1"), "res/xui/open_server_free_give/x_1.png"},
      {ResPath::GetOpenServerSevenTargetPath("x_1"), "res/xui/open_server_seven_target/x_1.png"},
      {ResPath::GetOperateActsRes("x_1"), "res/xui/operate_activity/x_1.png"},
      {ResPath::GetOptionalTurntablePath("x_1"), "res/xui/optional_turntable/x_1.png"},
      {ResPath::GetPet("x_1"), "res/xui/pet/x_1.png"},
      {ResPath::GetPetGift("x_1"), "res/xui/pet_gift/x_1.png"},
      {ResPath::GetPromptGiftBagPath("x_1"), "res/xui/prompt_giftbag/x_1.png"},
      {ResPath::GetQuenchElementPath("x_1"), "res/xui/quenchelement/x_1.png"},
      {ResPath::GetRankingList("x_1"), "res/xui/rankinglist/x_1.png"},
      {ResPath::GetRechargeRebatePath("x_1"), "res/xui/recharge_rebate/x_1.png"},
      {ResPath::GetRefiningExp("x_1"), "res/xui/refiningexp/x_1.png"},
      {ResPath::GetRichmanRes("x_1"), "res/xui/rich_man/x_1.png"},
      {ResPath::GetRole("x_1"), "res/xui/role/x_1.png"},
      {ResPath::GetRoleCreate("x_1"), "res/xui/role_create/x_1.png"},
      {ResPath::GetRoleHead("x_1"), "res/xui/head/x_1.png"},
      {ResPath::GetScene("x_1"), "res/xui/scene/x_1.png"},
      {ResPath::GetSecretShop("x_1"), "res/xui/secretshop/x_1.png"},
      {ResPath::GetSetting("x_1"), "res/xui/setting/x_1.png"},
      {ResPath::GetShilian("x_1"), "res/xui/shilian/x_1.png"},
      {ResPath::GetSkillIcon("x_1"), "res/xui/skill/x_1.png"},
      {ResPath::GetSkillTitle("x_1"), "res/xui/skill/x_1.png"},
      {ResPath::GetSpringActRes("x_1"), "res/xui/spring_act/x_1.png"},
      {ResPath::GetStory("x_1"), "res/xui/story/x_1.png"},
      {ResPath::GetTankPath("x_1"), "res/xui/tank/x_1.png"},
      {ResPath::GetTwelveYardRes("x_1"), "res/xui/twelveyard_shoot/x_1.png"},
      {ResPath::GetUnlimitPrivcardPath("x_1"), "res/xui/unlimit_privcard/x_1.png"},
      {ResPath::GetVipResPath("x_1"), "res/xui/vip/x_1.png"},
      {ResPath::GetVorlanZhanLingPath("x_1"), "res/xui/vorlanzhanling/x_1.png"},
      {ResPath::GetWelfare("x_1"), "res/xui/welfare/x_1.png"},
      {ResPath::GetWing("x_1"), "res/xui/wing/x_1.png"},
      {ResPath::GetWorshipTreeRes("x_1"), "res/xui/worship_tree/x_1.png"},
      {ResPath::GetYuanShen("x_1"), "res/xui/yuanshen/x_1.png"},
      // Numbers print as whole numbers, fractions with at most 14 significant digits.
      {ResPath::GetCommon(12), "res/xui/common/12.png"},
      {ResPath::GetCommon(12.0), "res/xui/common/12.png"},
      {ResPath::GetCommon(1.5), "res/xui/common/1.5.png"},
      {ResPath::GetCommon(1.0 / 3), "res/xui/common/0.33333333333333.png"},
      {ResPath::GetCommon("toggle_2_normal"s), "res/xui/common/toggle_2_normal.png"},
  });
}

// Builders with a rule of their own. GetFace pads to two digits, so 7 gives 07 while 123 stays.
// GetBuff turns 0 into 99 and leaves 5 alone. GetStoneRes fits 24000 + first * 100 + second: 3 and
// 12 give 24312, and 1 and 5 give 24105. GetBigPainting and GetQRCode give .png unless the flag
// asks for .jpg. The root builders return a bare prefix with no extension.
TEST_F(ResPathTest, OtherImageBuilders) {
  ExpectAll({
      {ResPath::DefTexture(), "res/xui/common/item_default_icon.png"},
      {ResPath::GetCommonPath("num_102_"), "res/xui/common/num_102_"},
      {ResPath::GetFightRoot("g_"), "res/xui/fight/g_"},
      {ResPath::GetMainuiRoot(), "res/xui/mainui/"},
      {ResPath::GetItem(1001), "res/xui/item/1001.png"},
      {ResPath::GetItem(ResPath::ItemBgQualityOffset + 3), "res/xui/item/100003.png"},
      {ResPath::GetComposeInner(4), "res/xui/compose_inner/4.png"},
      {ResPath::GetEquipGodBigIcon(12), "res/xui/equip_god_bigicon/12.png"},
      {ResPath::GetSkillWordIcon(3), "res/xui/skill/skill_word_3.png"},
      {ResPath::GetGather(2), "res/xui/gather/gather_2.png"},
      {ResPath::GetFace(7), "res/xui/face/07.png"},
      {ResPath::GetFace(123), "res/xui/face/123.png"},
      {ResPath::GetFace(0), "res/xui/face/00.png"},
      {ResPath::GetChatMark("world"), "res/xui/chat/world_mark.png"},
      {ResPath::GetBuff(0), "res/xui/buff/99.png"},
      {ResPath::GetBuff(5), "res/xui/buff/5.png"},
      {ResPath::GetStoneRes(1, 5), "res/xui/stone/24105.png"},
      {ResPath::GetStoneRes(3, 12), "res/xui/stone/24312.png"},
      {ResPath::GetOther("vip_bg"), "res/other/vip_bg.png"},
      {ResPath::GetBigPainting("guaji_1"), "res/xui/painting/guaji_1.png"},
      {ResPath::GetBigPainting("guaji_1", true), "res/xui/painting/guaji_1.jpg"},
      {ResPath::GetQRCode("wechat", true), "res/xui/qr_code/wechat.jpg"},
      {ResPath::GetQRCode("wechat"), "res/xui/qr_code/wechat.png"},
  });
}

// The file path and the animation name are kept apart because one cannot always be worked out from
// the other, as the mount-up and truck rows show.
struct AnimCase {
  AnimPath got;
  const char* path;
  const char* name;
};

// Checks both halves of each pair separately, so a failure tells whether the path or the name is
// wrong.
void ExpectSheets(const std::vector<AnimCase>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].got.path, cases[i].path) << "case " << i;
    EXPECT_EQ(cases[i].got.name, cases[i].name) << "case " << i;
  }
}

// Usually the name is the path with res/ and .png removed and slashes turned into underscores.
// GetMountUpAnimPath and GetTruckAnimPath differ: the last number is missing from the file but
// kept in the name, so run and 4 give runf.png and runf_4. Most big sheets leave that number out
// of both. GetDouLiBigAnimPath keeps it and adds a fourth argument, which is 0 when omitted. Some
// folders do not follow the builder's name: GetWuqiEffAnimPath uses res/role.
TEST_F(ResPathTest, FrameSheetsAndTheirAnimationNames) {
  ExpectSheets({
      {ResPath::GetRoleAnimPath(1001, "stand", 3), "res/role/1001/stand_3.png", "role_1001_stand_3"},
      {ResPath::GetRoleBigAnimPath(1001, "stand", 3), "res/role/1001/big_stand.png", "role_1001_big_stand"},
      {ResPath::GetWuqiAnimPath(2001, "run", 1), "res/wuqi/2001/run_1.png", "wuqi_2001_run_1"},
      {ResPath::GetWuqiBigAnimPath(2001, "stand", 5, 9), "res/wuqi/2001/big_stand.png", "wuqi_2001_big_stand"},
      {ResPath::GetWuqiEffAnimPath(2001, "atk", 2), "res/role/2001/atk_eff_2.png", "role_2001_atk_eff_2"},
      {ResPath::GetDouLiAnimPath(5, "run", 2), "res/douli/5/run_2.png", "douli_5_run_2"},
      {ResPath::GetDouLiBigAnimPath(5, "run", 2), "res/douli/5/big_0_run_2.png", "douli_5_big_0_run_2"},
      {ResPath::GetDouLiBigAnimPath(5, "run", 2, 3), "res/douli/5/big_3_run_2.png", "douli_5_big_3_run_2"},
      {ResPath::GetChibangAnimPath(7, "stand", 4), "res/chibang/7/stand_4.png", "chibang_7_stand_4"},
      {ResPath::GetChibangBigAnimPath(7, "stand"), "res/chibang/7/big_stand.png", "chibang_7_big_stand"},
      {ResPath::GetMountAnimPath(20010, "run", 4), "res/zuoqi/20010/run_4.png", "zuoqi_20010_run_4"},
      {ResPath::GetMountUpAnimPath(20010, "run", 4), "res/zuoqi/20010/runf.png", "zuoqi_20010_runf_4"},
      {ResPath::GetPeriAnimPath(3, "stand", 1), "res/peri/3/stand_1.png", "peri_3_stand_1"},
      {ResPath::GetSpriteAnimPath(3, "stand", 1), "res/spirit/3/stand_1.png", "spirit_3_stand_1"},
      {ResPath::GetFaBaoAnimPath(3, "stand", 1), "res/fabao/3/stand_1.png", "fabao_3_stand_1"},
      {ResPath::GetTruckAnimPath(2, "run", 6), "res/truck/2/run.png", "truck_2_run_6"},
      {ResPath::GetMonsterAnimPath(3001, "stand", 1), "res/monster/3001/stand_1.png", "monster_3001_stand_1"},
      {ResPath::GetMonsterBigAnimPath(3001, "stand", 1), "res/monster/3001/big_stand.png", "monster_3001_big_stand"},
      {ResPath::GetNpcAnimPath(40, "stand", 2), "res/npc/40/stand_2.png", "npc_40_stand_2"},
      {ResPath::GetEffectAnimPath(214), "res/effect/214.png", "effect_214"},
      {ResPath::GetEffectUiAnimPath("qipao_3"), "res/effect_ui/qipao_3.png", "effect_ui_qipao_3"},
      {ResPath::GetEffectUiAnimPath(29), "res/effect_ui/29.png", "effect_ui_29"},
      {ResPath::GetDecorationAnimPath(12), "res/decoration/12.png", "decoration_12"},
      {ResPath::GetFaceEffectAnimPath(3), "res/face/3.png", "face_3"},
      {ResPath::GetDoorAnimPath(), "res/door/door.png", "door"},
  });
  // Model displays take any model builder through one function type.
  const ResPath::AnimBuilder builders[] = {&ResPath::GetMonsterAnimPath, &ResPath::GetRoleBigAnimPath,
                                           &ResPath::GetMountUpAnimPath};
  // A function pointer carries no default arguments, so the fourth one must be written out here
  // although the direct call above omits it. The result is the same as in that row.
  EXPECT_EQ(builders[2](20010, "run", 4, 0).name, "zuoqi_20010_runf_4");
}

TEST_F(ResPathTest, ScenesMapsParticlesAndSounds) {
  ExpectAll({
      {ResPath::GetGameSmallMapPath(8), "res/scene/8/small.jpg"},
      {ResPath::GetGameMapConfigPath(36), "config/map/36.xml"},
      {ResPath::GetParticleSystemPath(7), "res/ps/7.plist"},
      {ResPath::GetAudioBgResPath(1005), "res/audio/background/1005.mp3"},
      {ResPath::GetAudioEffectResPath(12), "res/audio/effect/12.mp3"},
  });
}

// A tile path uses the map art number from the scene's row, not the scene number. Scenes 40, 41
// and 42 share art 8 and scene 67 uses 36, while scene 9 maps to itself. The two numbers after the
// scene become the tile's x_y part unchanged.
TEST_F(ResPathTest, SceneMapTilesUseTheSceneListMapArt) {
  engine::FileSystem assets(CLIENT_ASSETS_DIR);
  // Remembered because this setting is separate from the services the fixture restores, so the
  // test has to put it back itself.
  engine::FileSystem* prev = engine::FileSystem::Current();
  engine::FileSystem::SetCurrent(&assets);
  // Starts from empty tables, so that the rows checked below come from the shipped assets and not
  // from an earlier load.
  TableFiles::Clear();
  ASSERT_TRUE(TableFiles::Read("scripts/config/config_map"));
  // Makes sure the scene list really loaded. Without this, a failed load would show up only as
  // wrong art numbers.
  ASSERT_TRUE(IsListedScene(40));
  ExpectAll({
      {ResPath::GetSceneMapPath(40, 2, 3), "res/scene/8/front/pic2_3.jpg"},
      {ResPath::GetSceneMapPath(41, 0, 0), "res/scene/8/front/pic0_0.jpg"},
      {ResPath::GetSceneMapPath(42, 1, 5), "res/scene/8/front/pic1_5.jpg"},
      {ResPath::GetSceneMapPath(67, 4, 1), "res/scene/36/front/pic4_1.jpg"},
      {ResPath::GetSceneMapPath(9, 0, 1), "res/scene/9/front/pic0_1.jpg"},
      {ResPath::GetSceneMapPath(278, 0, 1), "res/scene/101/front/pic0_1.jpg"},
  });
  // Empties the scene list for the next check, which expects scene 40 to move from art 8 to the
  // default 101.
  TableFiles::Clear();
  // The local file system ends with this test, so it must not stay the current one.
  engine::FileSystem::SetCurrent(prev);
  // Without a scene list every scene takes the default map art.
  EXPECT_EQ(ResPath::GetSceneMapPath(40, 2, 3), "res/scene/101/front/pic2_3.jpg");
  // So does a listed scene whose row names no map art.
  NamedTables::Set("Config_scenelist",
                   std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"7": {"id": 7, "name": "x"}})")));
  ASSERT_TRUE(IsListedScene(7));
  EXPECT_EQ(ResPath::GetSceneMapPath(7, 0, 0), "res/scene/101/front/pic0_0.jpg");
  // The table with the single row 7 is shared by the whole process and would otherwise be seen by
  // later tests.
  NamedTables::Clear();
}

// The second value of the result is the number of replacements, 1 or 0. The rows cover near
// misses: plist inside a folder name, aplist with no dot before it, .plist followed by .bak, and
// an empty string. In each of these only a real extension at the very end may change, and with
// none the input comes back as it was.
TEST_F(ResPathTest, SheetNameConversionReplacesOnlyTheFinalExtension) {
  const struct {
    ConvertedPath got;
    ConvertedPath want;
  } cases[] = {
      {ResPath::PlistToPngPath("res/xui/common.plist"), {"res/xui/common.png", 1}},
      {ResPath::PlistToPngPath("res/xui/templist/a.plist"), {"res/xui/templist/a.png", 1}},
      {ResPath::PlistToPngPath("res/xui/templist/a.png"), {"res/xui/templist/a.png", 0}},
      {ResPath::PlistToPngPath("res/ps/aplist"), {"res/ps/aplist", 0}},
      {ResPath::PlistToPngPath("res/a.plist.bak"), {"res/a.plist.bak", 0}},
      {ResPath::PngToPlistPath("res/xui/common.png"), {"res/xui/common.plist", 1}},
      {ResPath::PngToPlistPath("res/xui/pngs/a.png"), {"res/xui/pngs/a.plist", 1}},
      {ResPath::PngToPlistPath("res/xui/apng/a.plist"), {"res/xui/apng/a.plist", 0}},
      {ResPath::PngToPlistPath(""), {"", 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.want.path;
}

// Two kinds of variant are covered. Pictures get _ios before the extension, so item/7.png becomes
// item/7_ios.png, while frame sheets move from res/ to res/res_ios/. Item 8, effect 30 and NPC 41
// have no variant and keep their normal path.
TEST_F(ResPathTest, StoreReviewTakesTheIosFileOnlyWhenItExists) {
  // A function rather than a fixed list, since every call must ask the builders again under the
  // flags of that moment. The wanted strings stay empty because the results are compared with two
  // different lists below.
  const auto both = [] {
    return std::vector<PathCase>{
        {ResPath::GetItem(7), ""},
        {ResPath::GetItem(8), ""},
        {ResPath::GetBigPainting("guaji_1", true), ""},
        {ResPath::GetBigPainting("guaji_1"), ""},
        {ResPath::GetEffectUiAnimPath(29).path, ""},
        {ResPath::GetEffectUiAnimPath(30).path, ""},
        {ResPath::GetMonsterAnimPath(3001, "stand", 1).path, ""},
        {ResPath::GetNpcAnimPath(40, "stand", 2).path, ""},
        {ResPath::GetNpcAnimPath(41, "stand", 2).path, ""},
    };
  };
  // Both lists follow the order of the cases above, index by index. A case added there needs an
  // entry in each of them.
  const char* normal[] = {"res/xui/item/7.png",           "res/xui/item/8.png",     "res/xui/painting/guaji_1.jpg",
                          "res/xui/painting/guaji_1.png", "res/effect_ui/29.png",   "res/effect_ui/30.png",
                          "res/monster/3001/stand_1.png", "res/npc/40/stand_2.png", "res/npc/41/stand_2.png"};
  const char* review[] = {"res/xui/item/7_ios.png",
                          "res/xui/item/8.png",
                          "res/xui/painting/guaji_1_ios.jpg",
                          "res/xui/painting/guaji_1.png",
                          "res/res_ios/effect_ui/29.png",
                          "res/effect_ui/30.png",
                          "res/res_ios/monster/3001/stand_1.png",
                          "res/res_ios/npc/40/stand_2.png",
                          "res/npc/41/stand_2.png"};
  // Runs everything under both debug settings, because the choice of a review variant must not
  // depend on the debug flag.
  for (bool debug : {true, false}) {
    globals_.IS_DEBUG = debug;
    globals_.IS_AUDIT_VERSION = false;
    auto plain = both();
    for (std::size_t i = 0; i < plain.size(); ++i) {
      // Outside debug builds a sheet the package lacks is the empty pair, checked below.
      if (!debug && (i == 4 || i == 6)) continue;
      EXPECT_EQ(plain[i].got, normal[i]) << "debug " << debug << " case " << i;
    }
    globals_.IS_AUDIT_VERSION = true;
    auto audit = both();
    // No case is skipped here: cases 4 and 6 lack a normal sheet but have a review variant, so
    // they give a path outside debug builds as well.
    for (std::size_t i = 0; i < audit.size(); ++i) {
      EXPECT_EQ(audit[i].got, review[i]) << "debug " << debug << " case " << i;
    }
  }
  // Relies on the last pass of the loop leaving the review flag on. No adapter is installed, so no
  // channel picture can come first.
  EXPECT_EQ(ResPath::GetLoadingBgPath(), "res/xui/login/loading_bg_first_ios.jpg");
}

// Presence is judged by the fixture package plus the download folder. Effect 214 and monster sheet
// 3002 are there, effect 215 is not. When a sheet is missing, both the path and the name come back
// empty, so a caller cannot end up with a name that has no file.
TEST_F(ResPathTest, OutsideDebugASheetThePackageLacksIsTheEmptyPair) {
  globals_.IS_DEBUG = false;
  EXPECT_EQ(ResPath::GetEffectAnimPath(214), (AnimPath{"res/effect/214.png", "effect_214"}));
  EXPECT_TRUE(ResPath::GetEffectAnimPath(215).empty());
  EXPECT_EQ(ResPath::GetEffectAnimPath(215).name, "");
  EXPECT_TRUE(ResPath::GetEffectUiAnimPath(31).empty());
  EXPECT_TRUE(ResPath::GetMonsterAnimPath(3001, "stand", 1).empty());
  EXPECT_EQ(ResPath::GetMonsterAnimPath(3002, "run", 1).name, "monster_3002_run_1");
  // The big monster and NPC sheets are never held back.
  EXPECT_EQ(ResPath::GetMonsterBigAnimPath(9, "stand").path, "res/monster/9/big_stand.png");
  EXPECT_EQ(ResPath::GetNpcAnimPath(9, "stand", 1).path, "res/npc/9/stand_1.png");

  // A sheet downloaded into the data path counts as held.
  Download("res/effect/215.png");
  // Effects 215 and 31 were already asked for above and found missing. The same calls must now
  // succeed, so a miss may not be remembered.
  Download("res/effect_ui/31.png");
  EXPECT_EQ(ResPath::GetEffectAnimPath(215), (AnimPath{"res/effect/215.png", "effect_215"}));
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(31), (AnimPath{"res/effect_ui/31.png", "effect_ui_31"}));

  // Without a resource manager the file system answers.
  engine::Services::Get().res = nullptr;
  // Uses 216 because 215 now exists as a download. The next line shows that the file system alone
  // also finds downloaded files.
  EXPECT_TRUE(ResPath::GetEffectAnimPath(216).empty());
  EXPECT_EQ(ResPath::GetEffectAnimPath(215).path, "res/effect/215.png");

  // In debug builds the normal pair, whatever the package holds.
  globals_.IS_DEBUG = true;
  EXPECT_EQ(ResPath::GetEffectAnimPath(216), (AnimPath{"res/effect/216.png", "effect_216"}));
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(32), (AnimPath{"res/effect_ui/32.png", "effect_ui_32"}));
}

// Refused are names with a slash, a backslash, a NUL byte or two dots in a row at any place.
// Single dots are fine, as .hidden.a shows at the end. The answer is an empty path or pair, never
// a shortened name.
TEST_F(ResPathTest, HostileNamesGiveTheEmptyPathAndAreLoggedOnce) {
  // "Once" holds for the whole process: a repeated run takes fresh names.
  static int run = 0;
  // The tag goes at the end of each name, so "..", for example, becomes "..1" in the first run and
  // still has its two dots. With repeated runs in one process the names differ, and the log counts
  // start fresh.
  const std::string tag = std::to_string(++run);
  // The length is given because the string would otherwise end at the NUL byte and become plain
  // "a", which is a valid name.
  const std::string nul("a\0b", 3);
  const std::string names[] = {"..", "../../etc/passwd", "a/b", "/abs", "a\\b", nul, "x..y"};
  for (const std::string& name : names) {
    const std::string bad = name + tag;
    // Has to exist before the list below is built, since the builders run, and log, while it is
    // being filled.
    engine::logging::Capture cap;
    const std::vector<PathCase> cases = {
        {ResPath::GetCommon(bad), ""},      {ResPath::GetCommonPath(bad), ""}, {ResPath::GetFightRoot(bad), ""},
        {ResPath::GetChatMark(bad), ""},    {ResPath::GetBuff(bad), ""},       {ResPath::GetStoneRes(1, bad), ""},
        {ResPath::GetStoneRes(bad, 1), ""}, {ResPath::GetOther(bad), ""},      {ResPath::GetBigPainting(bad, true), ""},
        {ResPath::GetQRCode(bad), ""},      {ResPath::GetAgentRes(bad), ""},
    };
    ExpectAll(cases);
    EXPECT_TRUE(ResPath::GetEffectUiAnimPath(bad).empty());
    EXPECT_TRUE(ResPath::GetEffectUiAnimPath(bad).name.empty());
    EXPECT_TRUE(ResPath::GetRoleAnimPath(1, bad, 1).empty());
    EXPECT_TRUE(ResPath::GetMonsterBigAnimPath(1, bad).empty());
    EXPECT_TRUE(ResPath::GetMountUpAnimPath(1, bad, 1).empty());
    EXPECT_EQ(cap.ErrorsContaining("ResPath: GetCommon refused"), 1u);
    EXPECT_EQ(cap.ErrorsContaining("ResPath: GetRoleAnimPath refused"), 1u);
    EXPECT_EQ(cap.ErrorsContaining("ResPath: GetStoneRes refused"), 1u);  // one name, one line
    // The list holds 11 calls to 10 builders, because GetStoneRes appears twice with the same bad
    // name. The four sheet builders add one line each, and the second GetEffectUiAnimPath call
    // adds none: 10 + 4 = 14. A builder added to this test raises the number.
    EXPECT_EQ(cap.Errors(), 14u);
    // The same name again is not logged again.
    cap.Clear();
    EXPECT_EQ(ResPath::GetCommon(bad), "");
    EXPECT_EQ(cap.Errors(), 0u);
  }
  // A name only resembling those stays a name.
  EXPECT_EQ(ResPath::GetCommon(".hidden.a"), "res/xui/common/.hidden.a.png");
}

// Once lent the game's rules, the stage's power-saving paintings and UI effects take the
// review variants that exist.
TEST_F(ResPathTest, TheStageTakesTheReviewVariantsOnceLentThePathRules) {
  // From here on the stage classes get their paths through the game's rules. The flag is changed
  // only afterwards, which shows that the rules read it at each call and not when they are lent.
  LendStagePaths();
  globals_.IS_AUDIT_VERSION = true;
  EXPECT_EQ(StagePaths::BigPainting("guaji_2"), "res/xui/painting/guaji_2_ios.png");
  EXPECT_EQ(StagePaths::BigPainting("guaji_1"), "res/xui/painting/guaji_1.png");  // no .png variant
  EXPECT_EQ(HandleRenderUnit::EffectUiAnimPath("29").path, "res/res_ios/effect_ui/29.png");
  // Switching the flag back needs no second lending. Effect 29 then gives its normal path because
  // the fixture keeps the debug flag on.
  globals_.IS_AUDIT_VERSION = false;
  EXPECT_EQ(StagePaths::BigPainting("guaji_2"), "res/xui/painting/guaji_2.png");
  EXPECT_EQ(HandleRenderUnit::EffectUiAnimPath("29").path, "res/effect_ui/29.png");
  // Takes the lent rules away again, as the fixture's destructor does not touch them.
  StagePaths::Lend({});
}

// The channel's name counts only when the adapter says it has one and the name is not empty.
// Otherwise the default title picture is used, also when there is no adapter at all.
TEST_F(ResPathTest, LogoComesFromTheChannelWhenItNamesOne) {
  EXPECT_EQ(ResPath::GetLogoPath(), "res/xui/login/game_left_title.png");  // no adapter yet
  AgentAdapter::SetCurrent(std::make_unique<DevAgentAdapter>());
  EXPECT_EQ(ResPath::GetLogoPath(), "res/xui/login/game_left_title.png");
  auto channel = std::make_unique<ChannelAdapter>();
  // The raw pointer is taken before ownership moves away, so the test can go on changing the
  // adapter. It stays usable until another adapter is installed.
  ChannelAdapter* c = channel.get();
  AgentAdapter::SetCurrent(std::move(channel));
  c->logo = "agentres/logo.png";
  EXPECT_EQ(ResPath::GetLogoPath(), "res/xui/login/game_left_title.png");  // offered, not there
  c->has_logo = true;
  EXPECT_EQ(ResPath::GetLogoPath(), "agentres/logo.png");
  c->logo.clear();
  EXPECT_EQ(ResPath::GetLogoPath(), "res/xui/login/game_left_title.png");
}

// A phone build's logo and its loading pictures lie in the same flat channel folder.
TEST_F(ResPathTest, APhoneBuildsLogoAndLoadingPicturesShareTheChannelFolder) {
  // Only the second channel picture is put in place, so it is the only one that may be chosen
  // later.
  Download("agentres/loadings_bg_2.jpg");
  AgentAdapter::SetCurrent(MakeAgentAdapter("aq1"));
  // Stops the test here if no adapter was made for this id, since the checks below would then only
  // see the default pictures.
  ASSERT_NE(AgentAdapter::Current(), nullptr);
  EXPECT_EQ(ResPath::GetLogoPath(), ResPath::GetAgentRes("logo.png"));
  EXPECT_EQ(ResPath::GetLogoPath(), "agentres/logo.png");
  // The picture is drawn at random, so one call could be right by luck. Ten calls make it likely
  // that a pick of a missing picture would show.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ResPath::GetLoadingBgPath(), "agentres/loadings_bg_2.jpg");
}

// Walks up the order of preference from the bottom: a login picture, then the channel's existing
// pictures, then the review picture, then the adapter's own. Each step adds one condition and
// leaves the earlier ones in place, so every result also shows that the new choice beats the older
// ones.
TEST_F(ResPathTest, LoadingPictureOrder) {
  // A fixed seed makes the 300 draws the same in each run, so the check that all six pictures turn
  // up cannot fail now and then.
  engine::Random::Seed(7);
  // No channel pictures, outside the review build: one of the six login pictures, each possible.
  std::set<std::string> seen;
  for (int i = 0; i < 300; ++i) seen.insert(ResPath::GetLoadingBgPath());
  std::set<std::string> six;
  for (int i = 1; i <= 6; ++i) six.insert("res/xui/login/loading_bg_" + std::to_string(i) + ".jpg");
  // Comparing whole sets checks both directions: no picture outside the six, and none of the six
  // left out.
  EXPECT_EQ(seen, six);

  // The channel's pictures that exist (only the second one here).
  Download("agentres/loadings_bg_2.jpg");
  auto channel = std::make_unique<ChannelAdapter>();
  ChannelAdapter* c = channel.get();
  AgentAdapter::SetCurrent(std::move(channel));
  EXPECT_EQ(ResPath::GetAgentRes("logo.png"), "agentres/logo.png");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ResPath::GetLoadingBgPath(), "agentres/loadings_bg_2.jpg");

  // The review picture comes before the channel's.
  globals_.IS_AUDIT_VERSION = true;
  EXPECT_EQ(ResPath::GetLoadingBgPath(), "res/xui/login/loading_bg_first_ios.jpg");

  // The channel's own loading picture, when it offers a non-empty one, comes first.
  c->has_loading = true;
  // The adapter offers a picture but its name is still empty, so the review picture stays. Only
  // the name set on the next line changes the result.
  EXPECT_EQ(ResPath::GetLoadingBgPath(), "res/xui/login/loading_bg_first_ios.jpg");
  c->loading = "agentres/own.jpg";
  EXPECT_EQ(ResPath::GetLoadingBgPath(), "agentres/own.jpg");
}

// Checks real files and not just strings: each path must exist in the assets that ship with the
// client, so a renamed or missing login picture fails here.
TEST_F(ResPathTest, ShippedLoginPicturesExist) {
  engine::FileSystem assets(CLIENT_ASSETS_DIR);
  engine::Services::Get().files = &assets;
  // With no resource manager the presence checks go to the file system set above, and the
  // fixture's small package plays no part.
  engine::Services::Get().res = nullptr;
  AgentAdapter::SetCurrent(std::make_unique<DevAgentAdapter>());
  std::vector<std::string> paths = {ResPath::GetLogoPath(),
                                    ResPath::GetLogin("login_btn_bg"),
                                    ResPath::GetLogin("font_login"),
                                    ResPath::GetLogin("loading_progress"),
                                    ResPath::GetLogin("loading_up"),
                                    ResPath::GetCommon("img9_9"),
                                    ResPath::GetBigPainting("role_create", true)};
  // One call returns only one of several possible pictures. A hundred draws are meant to reach all
  // of them, and repeated paths in the list do no harm.
  for (int i = 0; i < 100; ++i) paths.push_back(ResPath::GetLoadingBgPath());
  for (const std::string& p : paths) EXPECT_TRUE(assets.Exists(p)) << p;
}

}  // namespace
