#pragma once
// The button registry: guidable screen elements by key, for the tutorial and the HUD. The
// creator of an element stores it and keeps the token it gets back; dropping the token (the
// element's release) removes the entry, unless another writer has stored over it since.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/node.h"
#include "engine/ref.h"

// Keys of the registry. Each value is its own name, except the close button, whose value is
// the close-button node name of window layouts, so that steps aimed at it resolve in the window.
namespace CommonButtonType {
inline constexpr std::string_view ACHIEVE_AWARD_LIST_VIEW{"ACHIEVE_AWARD_LIST_VIEW"};
inline constexpr std::string_view ARTIFACT_ACTIVE_BTN{"ARTIFACT_ACTIVE_BTN"};
inline constexpr std::string_view BAG_ITEM_GRID{"BAG_ITEM_GRID"};
inline constexpr std::string_view BAG_RECYCLE_BTN{"BAG_RECYCLE_BTN"};
inline constexpr std::string_view BAG_SHOP_BTN{"BAG_SHOP_BTN"};
inline constexpr std::string_view BAG_SHOP_LIST_VIEW{"BAG_SHOP_LIST_VIEW"};
inline constexpr std::string_view BOSS_PERSON_TIAOZHAN_BTN{"BOSS_PERSON_TIAOZHAN_BTN"};
inline constexpr std::string_view CIRCLE_REFINE_ENTRY_BTN{"CIRCLE_REFINE_ENTRY_BTN"};
inline constexpr std::string_view CIRCLE_REFINE_SHOW_GRID{"CIRCLE_REFINE_SHOW_GRID"};
inline constexpr std::string_view COMMON_ALERT_OK_BTN{"COMMON_ALERT_OK_BTN"};
inline constexpr std::string_view COMMON_CLOSE_BTN{"btn_close_window"};
inline constexpr std::string_view COMPOSE_ACTIVE_BTN{"COMPOSE_ACTIVE_BTN"};
inline constexpr std::string_view COMPOSE_SCROLL_GRID{"COMPOSE_SCROLL_GRID"};
inline constexpr std::string_view COMPOSE_UPLV_BTN{"COMPOSE_UPLV_BTN"};
inline constexpr std::string_view COMPOSE_XZ_ACTIVATE_BTN{"COMPOSE_XZ_ACTIVATE_BTN"};
inline constexpr std::string_view CUT_UP_BTN{"CUT_UP_BTN"};
inline constexpr std::string_view DOUBLE_KNIFE_ADVERTS_BTN{"DOUBLE_KNIFE_ADVERTS_BTN"};
inline constexpr std::string_view EQUIPBOOST_QIANGHUA_BTN{"EQUIPBOOST_QIANGHUA_BTN"};
inline constexpr std::string_view GRADE_TEST_BEGIN_BTN{"GRADE_TEST_BEGIN_BTN"};
inline constexpr std::string_view GRADE_TEST_BTN1{"GRADE_TEST_BTN1"};
inline constexpr std::string_view GRADE_TEST_BTN2{"GRADE_TEST_BTN2"};
inline constexpr std::string_view ITEM_TIP_USE_BTN{"ITEM_TIP_USE_BTN"};
inline constexpr std::string_view LEGENDARY_ZHANLING_GRID{"LEGENDARY_ZHANLING_GRID"};
inline constexpr std::string_view LEGENDARY_ZHANLING_NAV_BTN{"LEGENDARY_ZHANLING_NAV_BTN"};
inline constexpr std::string_view LEGENDARY_ZHANLING_ONEKEY{"LEGENDARY_ZHANLING_ONEKEY"};
inline constexpr std::string_view LIMIT_GIFTBAG_BTN{"LIMIT_GIFTBAG_BTN"};
inline constexpr std::string_view LIMIT_TASK_RENDER_T{"LIMIT_TASK_RENDER_T"};
inline constexpr std::string_view LOGIN_FETCH_BTN{"LOGIN_FETCH_BTN"};
inline constexpr std::string_view MAD_ATK_UP_BTN{"MAD_ATK_UP_BTN"};
inline constexpr std::string_view MATERIAL_FB_ENTER_BTN{"MATERIAL_FB_ENTER_BTN"};
inline constexpr std::string_view MATERIAL_FB_GRID{"MATERIAL_FB_GRID"};
inline constexpr std::string_view NAV_ACHIEVE_BTN{"NAV_ACHIEVE_BTN"};
inline constexpr std::string_view NAV_ACTIVITY_BTN{"NAV_ACTIVITY_BTN"};
inline constexpr std::string_view NAV_ARTIFACT_BTN{"NAV_ARTIFACT_BTN"};
inline constexpr std::string_view NAV_ATLAS_BTN{"NAV_ATLAS_BTN"};
inline constexpr std::string_view NAV_BAG_BTN{"NAV_BAG_BTN"};
inline constexpr std::string_view NAV_BOSS_BTN{"NAV_BOSS_BTN"};
inline constexpr std::string_view NAV_CHARGE_AWARD_BTN{"NAV_CHARGE_AWARD_BTN"};
inline constexpr std::string_view NAV_CHARGE_FIRST_BTN{"NAV_CHARGE_FIRST_BTN"};
inline constexpr std::string_view NAV_COLLECT_TASK_BTN{"NAV_COLLECT_TASK_BTN"};
inline constexpr std::string_view NAV_COMPLETE_BAG_BTN{"NAV_COMPLETE_BAG_BTN"};
inline constexpr std::string_view NAV_COMPOSE_BTN{"NAV_COMPOSE_BTN"};
inline constexpr std::string_view NAV_CROSS_SER_ACT_BTN{"NAV_CROSS_SER_ACT_BTN"};
inline constexpr std::string_view NAV_CS_3V3_BTN{"NAV_CS_3V3_BTN"};
inline constexpr std::string_view NAV_CS_BOSSMIJING_BTN{"NAV_CS_BOSSMIJING_BTN"};
inline constexpr std::string_view NAV_CS_ChiJi_BTN{"NAV_CS_ChiJi_BTN"};
inline constexpr std::string_view NAV_CS_DAILYREWD_BTN{"NAV_CS_DAILYREWD_BTN"};
inline constexpr std::string_view NAV_CS_ENDLESSTRAIN_BTN{"NAV_CS_ENDLESSTRAIN_BTN"};
inline constexpr std::string_view NAV_CS_ESCORT_BTN{"NAV_CS_ESCORT_BTN"};
inline constexpr std::string_view NAV_CS_FENGSHANWARFARE_BTN{"NAV_CS_FENGSHANWARFARE_BTN"};
inline constexpr std::string_view NAV_CS_FINAL_WAR_BTN{"NAV_CS_FINAL_WAR_BTN"};
inline constexpr std::string_view NAV_CS_GEM_NPC_BTN{"NAV_CS_GEM_NPC_BTN"};
inline constexpr std::string_view NAV_CS_HUANMIEMOGONG_NPC_BTN{"NAV_CS_HUANMIEMOGONG_NPC_BTN"};
inline constexpr std::string_view NAV_CS_KUNSHOUZHIDOU_BTN{"NAV_CS_KUNSHOUZHIDOU_BTN"};
inline constexpr std::string_view NAV_CS_LEAGUE_BTN{"NAV_CS_LEAGUE_BTN"};
inline constexpr std::string_view NAV_CS_MANYPEOPLEPK_BTN{"NAV_CS_MANYPEOPLEPK_BTN"};
inline constexpr std::string_view NAV_CS_PATA_NPC_BTN{"NAV_CS_PATA_NPC_BTN"};
inline constexpr std::string_view NAV_CS_VIOLENTCHA_BTN{"NAV_CS_VIOLENTCHA_BTN"};
inline constexpr std::string_view NAV_EQUIPBOOST_BTN{"NAV_EQUIPBOOST_BTN"};
inline constexpr std::string_view NAV_FIRST_JOBCHANGE_BTN{"NAV_FIRST_JOBCHANGE_BTN"};
inline constexpr std::string_view NAV_GODGIFT_BTN{"NAV_GODGIFT_BTN"};
inline constexpr std::string_view NAV_GUAJI_BTN{"NAV_GUAJI_BTN"};
inline constexpr std::string_view NAV_GUILD_BTN{"NAV_GUILD_BTN"};
inline constexpr std::string_view NAV_GUILD_REDPACK_BTN{"NAV_GUILD_REDPACK_BTN"};
inline constexpr std::string_view NAV_HONOR_BTN{"NAV_HONOR_BTN"};
inline constexpr std::string_view NAV_HP_MP_BTN{"NAV_HP_MP_BTN"};
inline constexpr std::string_view NAV_JISHOU_BTN{"NAV_JISHOU_BTN"};
inline constexpr std::string_view NAV_LEVELUP_BTN{"NAV_LEVELUP_BTN"};
inline constexpr std::string_view NAV_LILIAN_BTN{"NAV_LILIAN_BTN"};
inline constexpr std::string_view NAV_MOHUNMIBAO_BTN{"NAV_MOHUNMIBAO_BTN"};
inline constexpr std::string_view NAV_NEW_ACTIVITY_BTN{"NAV_NEW_ACTIVITY_BTN"};
inline constexpr std::string_view NAV_OPERATEACT_BTN{"NAV_OPERATEACT_BTN"};
inline constexpr std::string_view NAV_PET_SKILL_BUY_BTN{"NAV_PET_SKILL_BUY_BTN"};
inline constexpr std::string_view NAV_RANK_BTN{"NAV_RANK_BTN"};
inline constexpr std::string_view NAV_ROLE_BTN{"NAV_ROLE_BTN"};
inline constexpr std::string_view NAV_RUNE_BTN{"NAV_RUNE_BTN"};
inline constexpr std::string_view NAV_SETTING_BTN{"NAV_SETTING_BTN"};
inline constexpr std::string_view NAV_SEVENDAY_ACT_BTN{"NAV_SEVENDAY_ACT_BTN"};
inline constexpr std::string_view NAV_SHOP_BTN{"NAV_SHOP_BTN"};
inline constexpr std::string_view NAV_STAR_DRILL_BTN{"NAV_STAR_DRILL_BTN"};
inline constexpr std::string_view NAV_TIMEFREEAWARD_BTN{"NAV_TIMEFREEAWARD_BTN"};
inline constexpr std::string_view NAV_TIMELIMITTASK_BTN{"NAV_TIMELIMITTASK_BTN"};
inline constexpr std::string_view NAV_TIME_DISCOUNT_BTN{"NAV_TIME_DISCOUNT_BTN"};
inline constexpr std::string_view NAV_TOP_R_ARROW{"NAV_TOP_R_ARROW"};
inline constexpr std::string_view NAV_TUMOTA_BTN{"NAV_TUMOTA_BTN"};
inline constexpr std::string_view NAV_TUMOTA_GROUP_BTN{"NAV_TUMOTA_GROUP_BTN"};
inline constexpr std::string_view NAV_TURNTABLE_BTN{"NAV_TURNTABLE_BTN"};
inline constexpr std::string_view NAV_VIP_ENTRY_BTN{"NAV_VIP_ENTRY_BTN"};
inline constexpr std::string_view NAV_WARDROBE_BTN{"NAV_WARDROBE_BTN"};
inline constexpr std::string_view NAV_WELFARE_BTN{"NAV_WELFARE_BTN"};
inline constexpr std::string_view NAV_WELFARE_GROUP_BTN{"NAV_WELFARE_GROUP_BTN"};
inline constexpr std::string_view NAV_WORLD_BOSS{"NAV_WORLD_BOSS"};
inline constexpr std::string_view NAV_XINQVTEHUI_BTN{"NAV_XINQVTEHUI_BTN"};
inline constexpr std::string_view NAV_XUNBAO_BTN{"NAV_XUNBAO_BTN"};
inline constexpr std::string_view NAV_YUNSHEN_BTN{"NAV_YUNSHEN_BTN"};
inline constexpr std::string_view NAV_ZHANSHEN_BTN{"NAV_ZHANSHEN_BTN"};
inline constexpr std::string_view NAV_ZHENGBA_BTN{"NAV_ZHENGBA_BTN"};
inline constexpr std::string_view NEWSER_YBAWARD_GO_BTN{"NEWSER_YBAWARD_GO_BTN"};
inline constexpr std::string_view NPC_BUY_BUY_BTN{"NPC_BUY_BUY_BTN"};
inline constexpr std::string_view RECYCLE_ALLIN_BTN{"RECYCLE_ALLIN_BTN"};
inline constexpr std::string_view RECYCLE_CONFIRM_BTN{"RECYCLE_CONFIRM_BTN"};
inline constexpr std::string_view RECYCLE_GOTO_BTN{"RECYCLE_GOTO_BTN"};
inline constexpr std::string_view RECYCLE_HOOK2{"RECYCLE_HOOK2"};
inline constexpr std::string_view ROLE_CIRCLE_BTN{"ROLE_CIRCLE_BTN"};
inline constexpr std::string_view ROLE_EXCHANGE_XIUWEI_BTN{"ROLE_EXCHANGE_XIUWEI_BTN"};
inline constexpr std::string_view ROLE_JUEWEI_UP_BTN{"ROLE_JUEWEI_UP_BTN"};
inline constexpr std::string_view ROLE_LV_MAP_LIST{"ROLE_LV_MAP_LIST"};
inline constexpr std::string_view ROLE_LV_UP_BTN{"ROLE_LV_UP_BTN"};
inline constexpr std::string_view ROLE_WING_UP_BTN{"ROLE_WING_UP_BTN"};
inline constexpr std::string_view SETTING_PROTECT_HP_CHECK_BOX{"SETTING_PROTECT_HP_CHECK_BOX"};
inline constexpr std::string_view SET_PROTECT_AUTO_BACK_CITY_HOOK{"SET_PROTECT_AUTO_BACK_CITY_HOOK"};
inline constexpr std::string_view SHOP_GRID{"SHOP_GRID"};
inline constexpr std::string_view SMSZ_BUILD_TD_BTN{"SMSZ_BUILD_TD_BTN"};
inline constexpr std::string_view SMSZ_FLUSH_MONSTER_BTN{"SMSZ_FLUSH_MONSTER_BTN"};
inline constexpr std::string_view SMSZ_REWARD_GRID{"SMSZ_REWARD_GRID"};
inline constexpr std::string_view STAR_DRILL_FETCH_BTN{"STAR_DRILL_FETCH_BTN"};
inline constexpr std::string_view STAR_DRILL_GRID{"STAR_DRILL_GRID"};
inline constexpr std::string_view STAR_DRILL_INPUT_BTN{"STAR_DRILL_INPUT_BTN"};
inline constexpr std::string_view TASK_ENTRY_LIST_VIEW{"TASK_ENTRY_LIST_VIEW"};
inline constexpr std::string_view TUMOTA_TIAOZHAN_BTN{"TUMOTA_TIAOZHAN_BTN"};
inline constexpr std::string_view TURN_TABLE_BTN{"TURN_TABLE_BTN"};
inline constexpr std::string_view VIP_ACHIEVE_LIST{"VIP_ACHIEVE_LIST"};
inline constexpr std::string_view VIP_GET_REWARD_BTN{"VIP_GET_REWARD_BTN"};
inline constexpr std::string_view VIP_LV_RENDER_T{"VIP_LV_RENDER_T"};
inline constexpr std::string_view VIP_UP_YES_BTN{"VIP_UP_YES_BTN"};
inline constexpr std::string_view XUANG_SHANG_BOSS_LIST{"XUANG_SHANG_BOSS_LIST"};
inline constexpr std::string_view XUANG_SHANG_BOSS_MAP_LIST{"XUANG_SHANG_BOSS_MAP_LIST"};
inline constexpr std::string_view XUANG_SHANG_BOSS_MONSTER_LIST{"XUANG_SHANG_BOSS_MONSTER_LIST"};
inline constexpr std::string_view ZHANSHEN_UP_BTN{"ZHANSHEN_UP_BTN"};

inline constexpr std::array kAll{
    ACHIEVE_AWARD_LIST_VIEW,
    ARTIFACT_ACTIVE_BTN,
    BAG_ITEM_GRID,
    BAG_RECYCLE_BTN,
    BAG_SHOP_BTN,
    BAG_SHOP_LIST_VIEW,
    BOSS_PERSON_TIAOZHAN_BTN,
    CIRCLE_REFINE_ENTRY_BTN,
    CIRCLE_REFINE_SHOW_GRID,
    COMMON_ALERT_OK_BTN,
    COMMON_CLOSE_BTN,
    COMPOSE_ACTIVE_BTN,
    COMPOSE_SCROLL_GRID,
    COMPOSE_UPLV_BTN,
    COMPOSE_XZ_ACTIVATE_BTN,
    CUT_UP_BTN,
    DOUBLE_KNIFE_ADVERTS_BTN,
    EQUIPBOOST_QIANGHUA_BTN,
    GRADE_TEST_BEGIN_BTN,
    GRADE_TEST_BTN1,
    GRADE_TEST_BTN2,
    ITEM_TIP_USE_BTN,
    LEGENDARY_ZHANLING_GRID,
    LEGENDARY_ZHANLING_NAV_BTN,
    LEGENDARY_ZHANLING_ONEKEY,
    LIMIT_GIFTBAG_BTN,
    LIMIT_TASK_RENDER_T,
    LOGIN_FETCH_BTN,
    MAD_ATK_UP_BTN,
    MATERIAL_FB_ENTER_BTN,
    MATERIAL_FB_GRID,
    NAV_ACHIEVE_BTN,
    NAV_ACTIVITY_BTN,
    NAV_ARTIFACT_BTN,
    NAV_ATLAS_BTN,
    NAV_BAG_BTN,
    NAV_BOSS_BTN,
    NAV_CHARGE_AWARD_BTN,
    NAV_CHARGE_FIRST_BTN,
    NAV_COLLECT_TASK_BTN,
    NAV_COMPLETE_BAG_BTN,
    NAV_COMPOSE_BTN,
    NAV_CROSS_SER_ACT_BTN,
    NAV_CS_3V3_BTN,
    NAV_CS_BOSSMIJING_BTN,
    NAV_CS_ChiJi_BTN,
    NAV_CS_DAILYREWD_BTN,
    NAV_CS_ENDLESSTRAIN_BTN,
    NAV_CS_ESCORT_BTN,
    NAV_CS_FENGSHANWARFARE_BTN,
    NAV_CS_FINAL_WAR_BTN,
    NAV_CS_GEM_NPC_BTN,
    NAV_CS_HUANMIEMOGONG_NPC_BTN,
    NAV_CS_KUNSHOUZHIDOU_BTN,
    NAV_CS_LEAGUE_BTN,
    NAV_CS_MANYPEOPLEPK_BTN,
    NAV_CS_PATA_NPC_BTN,
    NAV_CS_VIOLENTCHA_BTN,
    NAV_EQUIPBOOST_BTN,
    NAV_FIRST_JOBCHANGE_BTN,
    NAV_GODGIFT_BTN,
    NAV_GUAJI_BTN,
    NAV_GUILD_BTN,
    NAV_GUILD_REDPACK_BTN,
    NAV_HONOR_BTN,
    NAV_HP_MP_BTN,
    NAV_JISHOU_BTN,
    NAV_LEVELUP_BTN,
    NAV_LILIAN_BTN,
    NAV_MOHUNMIBAO_BTN,
    NAV_NEW_ACTIVITY_BTN,
    NAV_OPERATEACT_BTN,
    NAV_PET_SKILL_BUY_BTN,
    NAV_RANK_BTN,
    NAV_ROLE_BTN,
    NAV_RUNE_BTN,
    NAV_SETTING_BTN,
    NAV_SEVENDAY_ACT_BTN,
    NAV_SHOP_BTN,
    NAV_STAR_DRILL_BTN,
    NAV_TIMEFREEAWARD_BTN,
    NAV_TIMELIMITTASK_BTN,
    NAV_TIME_DISCOUNT_BTN,
    NAV_TOP_R_ARROW,
    NAV_TUMOTA_BTN,
    NAV_TUMOTA_GROUP_BTN,
    NAV_TURNTABLE_BTN,
    NAV_VIP_ENTRY_BTN,
    NAV_WARDROBE_BTN,
    NAV_WELFARE_BTN,
    NAV_WELFARE_GROUP_BTN,
    NAV_WORLD_BOSS,
    NAV_XINQVTEHUI_BTN,
    NAV_XUNBAO_BTN,
    NAV_YUNSHEN_BTN,
    NAV_ZHANSHEN_BTN,
    NAV_ZHENGBA_BTN,
    NEWSER_YBAWARD_GO_BTN,
    NPC_BUY_BUY_BTN,
    RECYCLE_ALLIN_BTN,
    RECYCLE_CONFIRM_BTN,
    RECYCLE_GOTO_BTN,
    RECYCLE_HOOK2,
    ROLE_CIRCLE_BTN,
    ROLE_EXCHANGE_XIUWEI_BTN,
    ROLE_JUEWEI_UP_BTN,
    ROLE_LV_MAP_LIST,
    ROLE_LV_UP_BTN,
    ROLE_WING_UP_BTN,
    SETTING_PROTECT_HP_CHECK_BOX,
    SET_PROTECT_AUTO_BACK_CITY_HOOK,
    SHOP_GRID,
    SMSZ_BUILD_TD_BTN,
    SMSZ_FLUSH_MONSTER_BTN,
    SMSZ_REWARD_GRID,
    STAR_DRILL_FETCH_BTN,
    STAR_DRILL_GRID,
    STAR_DRILL_INPUT_BTN,
    TASK_ENTRY_LIST_VIEW,
    TUMOTA_TIAOZHAN_BTN,
    TURN_TABLE_BTN,
    VIP_ACHIEVE_LIST,
    VIP_GET_REWARD_BTN,
    VIP_LV_RENDER_T,
    VIP_UP_YES_BTN,
    XUANG_SHANG_BOSS_LIST,
    XUANG_SHANG_BOSS_MAP_LIST,
    XUANG_SHANG_BOSS_MONSTER_LIST,
    ZHANSHEN_UP_BTN,
};

constexpr bool IsKnown(std::string_view key) { return std::find(kAll.begin(), kAll.end(), key) != kAll.end(); }
}  // namespace CommonButtonType

// What an entry that is not a plain node hands out: a HUD icon or cell (GetView), a list (the
// node of item i, from 1), a grid (the cell holding a data item) or a list of cells (the guide
// node of element i). Each answers null for what it does not hold.
class GuideElement {
 public:
  virtual ~GuideElement() = default;
  virtual engine::Node* GetView() { return nullptr; }
  virtual engine::Node* GetGuideNodeByIndex(int) { return nullptr; }
  virtual engine::Node* GetGuideNodeByData(const nlohmann::json&) { return nullptr; }
  virtual engine::Node* GetGuideView(int) { return nullptr; }
};

class ClientCommonButtonDic {
 public:
  struct Entry {
    engine::WeakRef<engine::Node> node;  // a plain node, or empty
    GuideElement* element = nullptr;     // kept only while its writer's token lives
    std::uint64_t serial = 0;
  };

  // Held by the writer; destroying or resetting it removes the entry it stored, and only that.
  class Token {
   public:
    Token() = default;
    Token(Token&& o) noexcept;
    Token& operator=(Token&& o) noexcept;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    ~Token() { Reset(); }
    void Reset();
    bool Holds() const;

   private:
    friend class ClientCommonButtonDic;
    Token(std::string key, std::uint64_t serial) : key_(std::move(key)), serial_(serial) {}
    std::string key_;
    std::uint64_t serial_ = 0;
  };

  // The last store under a key wins. A null node or element stores nothing.
  [[nodiscard]] static Token Set(std::string_view key, engine::Node* node);
  [[nodiscard]] static Token Set(std::string_view key, GuideElement* element);
  // The entry, or null when none is stored (or its node has died).
  static const Entry* Get(std::string_view key);
  // The entry's node: the plain node, or what the element hands out through GetView.
  static engine::Node* GetNode(std::string_view key);
  static std::size_t Size();
  static void Clear();
};
