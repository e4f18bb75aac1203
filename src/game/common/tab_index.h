#pragma once
// Tab numbers of the windows. Tables cite a tab either by its number or by the name of its
// constant, so the names and numbers sit in one table; numbers are unique within one window.
// A name that is a C++ keyword gets a trailing underscore on its constant only.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

struct TabIndexRow {
  std::string_view name;
  int number;
};

namespace TabIndex {
inline constexpr int Wardrobe_base = 1;
inline constexpr int achieve_achievement = 1;
inline constexpr int achieve_medal = 2;
inline constexpr int activity_exploit = 1;
inline constexpr int activity_sprite = 2;
inline constexpr int activity_target = 3;
inline constexpr int artifact_idx4 = 1;
inline constexpr int ba_fu_free_shop = 1;
inline constexpr int ba_fu_gift_bag = 2;
inline constexpr int backstageact_12yard_shoot = 1;
inline constexpr int backstageact_accumulate_recharge = 2;
inline constexpr int backstageact_accumulate_spend = 3;
inline constexpr int backstageact_addup_login = 4;
inline constexpr int backstageact_addup_spend_payback = 5;
inline constexpr int backstageact_build_rocket = 6;
inline constexpr int backstageact_conti_addup_charge = 7;
inline constexpr int backstageact_convert_award = 8;
inline constexpr int backstageact_customized_gift = 9;
inline constexpr int backstageact_daily_recharge = 10;
inline constexpr int backstageact_day_num_charge = 11;
inline constexpr int backstageact_discount_limit_buy = 12;
inline constexpr int backstageact_dragon_haul = 13;
inline constexpr int backstageact_festival_luck_turn = 14;
inline constexpr int backstageact_firework_red_envelop = 15;
inline constexpr int backstageact_first_charge_payback = 16;
inline constexpr int backstageact_golden_antithetic = 17;
inline constexpr int backstageact_group_purchase = 18;
inline constexpr int backstageact_happy_shopping_cart = 19;
inline constexpr int backstageact_jvbao_pen = 20;
inline constexpr int backstageact_laber_lottery = 21;
inline constexpr int backstageact_limit_time_goods = 22;
inline constexpr int backstageact_luck_turn_wheel_new = 23;
inline constexpr int backstageact_lucky_buy = 24;
inline constexpr int backstageact_moon_explore = 25;
inline constexpr int backstageact_new_charge_rank = 26;
inline constexpr int backstageact_new_spend_rank = 27;
inline constexpr int backstageact_pindan_qianggou = 28;
inline constexpr int backstageact_pray_money_tree_2 = 29;
inline constexpr int backstageact_repeat_charge = 30;
inline constexpr int backstageact_rich_man = 31;
inline constexpr int backstageact_secret_key_treasure = 32;
inline constexpr int backstageact_secret_shop = 33;
inline constexpr int backstageact_spend_score = 34;
inline constexpr int backstageact_spendscore_exch_payback = 35;
inline constexpr int backstageact_ten_time_expl_give = 36;
inline constexpr int backstageact_time_limit_once_charge = 37;
inline constexpr int backstageact_treasure_drop = 38;
inline constexpr int backstageact_treasure_drop2 = 39;
inline constexpr int backstageact_wish_well = 40;
inline constexpr int backstageact_yb_wheel = 41;
inline constexpr int bag_bag = 1;
inline constexpr int bag_consign = 2;
inline constexpr int bag_decompose = 3;
inline constexpr int bag_goldEqCompose = 4;
inline constexpr int bag_storage = 5;
inline constexpr int boss_can_kill = 1;
inline constexpr int boss_drop = 2;
inline constexpr int boss_personal = 3;
inline constexpr int boss_rare = 4;
inline constexpr int boss_rare2 = 5;
inline constexpr int boss_seal = 6;
inline constexpr int boss_shouhun = 7;
inline constexpr int boss_sprite = 8;
inline constexpr int boss_wild = 9;
inline constexpr int boss_world = 10;
inline constexpr int charge_award_page6 = 1;
inline constexpr int charge_first_shenbingtehui = 2;
inline constexpr int charge_first_xianshijiangli = 3;
inline constexpr int charge_first_zidongshiqu = 4;
inline constexpr int compose_godpot = 1;
inline constexpr int consign_buy_item = 1;
inline constexpr int consign_mine_item = 4;
inline constexpr int consign_my_item = 2;
inline constexpr int cosign_record = 3;
inline constexpr int cross_activity_1 = 1;
inline constexpr int cross_activity_3 = 2;
inline constexpr int cross_zonghengdalu_1 = 3;
inline constexpr int cross_zonghengdalu_2 = 4;
inline constexpr int equip_bless = 1;
inline constexpr int equip_clear = 2;
inline constexpr int equip_cuixing = 3;
inline constexpr int equip_element_extraction = 4;
inline constexpr int equip_god_decompose = 5;
inline constexpr int equip_god_exchange = 6;
inline constexpr int equip_god_uplv = 7;
inline constexpr int equip_godplate = 8;
inline constexpr int equip_strengthen = 9;
inline constexpr int explore_treasure = 1;
inline constexpr int first_changejob_1 = 1;
inline constexpr int first_changejob_3 = 2;
inline constexpr int friend_ = 1;
inline constexpr int guild_activity = 1;
inline constexpr int guild_add_member = 2;
inline constexpr int guild_exploit = 3;
inline constexpr int guild_info = 4;
inline constexpr int guild_join_list = 5;
inline constexpr int guild_join_req_list = 6;
inline constexpr int guild_list = 7;
inline constexpr int guild_member = 8;
inline constexpr int guild_practice = 9;
inline constexpr int guild_rob_red_envelope = 10;
inline constexpr int guild_storage = 11;
inline constexpr int guild_welfare_group_buy = 12;
inline constexpr int guild_welfare_privilege = 13;
inline constexpr int guild_welfare_shop = 14;
inline constexpr int guild_zhufu = 15;
inline constexpr int honor_arena = 1;
inline constexpr int honor_arena_rank = 2;
inline constexpr int honor_honor = 3;
inline constexpr int kill_boss_record_all_life = 1;
inline constexpr int kill_boss_record_daily = 2;
inline constexpr int kill_boss_record_devil_altar = 3;
inline constexpr int mail = 1;
inline constexpr int my_dic_1 = 1;
inline constexpr int openserveract_redbag_rain = 1;
inline constexpr int openserviceacitivity_allsrv_consume = 1;
inline constexpr int openserviceacitivity_athletic_rank = 2;
inline constexpr int openserviceacitivity_boss = 3;
inline constexpr int openserviceacitivity_charge_invest = 4;
inline constexpr int openserviceacitivity_charge_rank = 5;
inline constexpr int openserviceacitivity_gift = 6;
inline constexpr int openserviceacitivity_guild_pack = 7;
inline constexpr int openserviceacitivity_jvbao_pen = 8;
inline constexpr int openserviceacitivity_lc_zb = 9;
inline constexpr int openserviceacitivity_xunbao = 10;
inline constexpr int operact_addup_recharge_payback = 1;
inline constexpr int operact_carnival_ticket = 2;
inline constexpr int operact_charge_give = 3;
inline constexpr int operact_consume_give = 4;
inline constexpr int operact_conti_addup_charge = 44;
inline constexpr int operact_conti_addup_charge_new = 48;
inline constexpr int operact_day_num_spend = 5;
inline constexpr int operact_discountpayback_gift_bag = 65;
inline constexpr int operact_doubleweapon_sports = 6;
inline constexpr int operact_dream_dragon_boss = 7;
inline constexpr int operact_god_weapon_standard = 8;
inline constexpr int operact_highest_explore = 9;
inline constexpr int operact_pindan_qianggou = 10;
inline constexpr int operact_pray_money_tree = 11;
inline constexpr int operact_pretty_gift_bag = 62;
inline constexpr int operact_prospery_red_enev = 12;
inline constexpr int operact_recharge_rank = 13;
inline constexpr int operact_spend_rank = 14;
inline constexpr int operact_spend_score = 15;
inline constexpr int operact_spring_addup_login = 16;
inline constexpr int operact_standard_group = 17;
inline constexpr int operact_super_group_purchase = 18;
inline constexpr int operact_ten_time_expl_give = 19;
inline constexpr int operact_treasure_boss = 20;
inline constexpr int operact_wish_well = 21;
inline constexpr int operact_yb_send_gift = 22;
inline constexpr int pet_god_weapon = 1;
inline constexpr int pet_pet = 2;
inline constexpr int pet_pet_skin = 3;
inline constexpr int pet_pretty_gift_1 = 4;
inline constexpr int pet_pretty_gift_10 = 5;
inline constexpr int pet_pretty_gift_7 = 6;
inline constexpr int pet_spirit = 7;
inline constexpr int rank_honor = 1;
inline constexpr int recycle_infopage = 1;
inline constexpr int role_bagua = 1;
inline constexpr int skill_skill = 1;
inline constexpr int tujian_tujian = 1;
inline constexpr int vip_TeQuan = 1;
inline constexpr int welfare_7days_login = 1;
inline constexpr int welfare_offline_exp = 2;
inline constexpr int xinqutehui_page1 = 1;
inline constexpr int xinqutehui_page10 = 2;
inline constexpr int xinqutehui_page11 = 3;
inline constexpr int xinqutehui_page12 = 4;
inline constexpr int xinqutehui_page2 = 5;
inline constexpr int xinqutehui_page3 = 6;
inline constexpr int xinqutehui_page4 = 7;
inline constexpr int xinqutehui_page5 = 8;
inline constexpr int xinqutehui_page6 = 9;
inline constexpr int xinqutehui_page7 = 10;
inline constexpr int xinqutehui_page8 = 11;
inline constexpr int xinqutehui_page9 = 12;
inline constexpr int yuanshen_idx2 = 1;
inline constexpr int zongHengDaLu_boss_rare = 1;
inline constexpr int zonghengdalu_rank_page1 = 1;
inline constexpr int zonghengdalu_rank_page3 = 2;

inline constexpr std::array<TabIndexRow, 182> kRows{{
    {"Wardrobe_base", Wardrobe_base},
    {"achieve_achievement", achieve_achievement},
    {"achieve_medal", achieve_medal},
    {"activity_exploit", activity_exploit},
    {"activity_sprite", activity_sprite},
    {"activity_target", activity_target},
    {"artifact_idx4", artifact_idx4},
    {"ba_fu_free_shop", ba_fu_free_shop},
    {"ba_fu_gift_bag", ba_fu_gift_bag},
    {"backstageact_12yard_shoot", backstageact_12yard_shoot},
    {"backstageact_accumulate_recharge", backstageact_accumulate_recharge},
    {"backstageact_accumulate_spend", backstageact_accumulate_spend},
    {"backstageact_addup_login", backstageact_addup_login},
    {"backstageact_addup_spend_payback", backstageact_addup_spend_payback},
    {"backstageact_build_rocket", backstageact_build_rocket},
    {"backstageact_conti_addup_charge", backstageact_conti_addup_charge},
    {"backstageact_convert_award", backstageact_convert_award},
    {"backstageact_customized_gift", backstageact_customized_gift},
    {"backstageact_daily_recharge", backstageact_daily_recharge},
    {"backstageact_day_num_charge", backstageact_day_num_charge},
    {"backstageact_discount_limit_buy", backstageact_discount_limit_buy},
    {"backstageact_dragon_haul", backstageact_dragon_haul},
    {"backstageact_festival_luck_turn", backstageact_festival_luck_turn},
    {"backstageact_firework_red_envelop", backstageact_firework_red_envelop},
    {"backstageact_first_charge_payback", backstageact_first_charge_payback},
    {"backstageact_golden_antithetic", backstageact_golden_antithetic},
    {"backstageact_group_purchase", backstageact_group_purchase},
    {"backstageact_happy_shopping_cart", backstageact_happy_shopping_cart},
    {"backstageact_jvbao_pen", backstageact_jvbao_pen},
    {"backstageact_laber_lottery", backstageact_laber_lottery},
    {"backstageact_limit_time_goods", backstageact_limit_time_goods},
    {"backstageact_luck_turn_wheel_new", backstageact_luck_turn_wheel_new},
    {"backstageact_lucky_buy", backstageact_lucky_buy},
    {"backstageact_moon_explore", backstageact_moon_explore},
    {"backstageact_new_charge_rank", backstageact_new_charge_rank},
    {"backstageact_new_spend_rank", backstageact_new_spend_rank},
    {"backstageact_pindan_qianggou", backstageact_pindan_qianggou},
    {"backstageact_pray_money_tree_2", backstageact_pray_money_tree_2},
    {"backstageact_repeat_charge", backstageact_repeat_charge},
    {"backstageact_rich_man", backstageact_rich_man},
    {"backstageact_secret_key_treasure", backstageact_secret_key_treasure},
    {"backstageact_secret_shop", backstageact_secret_shop},
    {"backstageact_spend_score", backstageact_spend_score},
    {"backstageact_spendscore_exch_payback", backstageact_spendscore_exch_payback},
    {"backstageact_ten_time_expl_give", backstageact_ten_time_expl_give},
    {"backstageact_time_limit_once_charge", backstageact_time_limit_once_charge},
    {"backstageact_treasure_drop", backstageact_treasure_drop},
    {"backstageact_treasure_drop2", backstageact_treasure_drop2},
    {"backstageact_wish_well", backstageact_wish_well},
    {"backstageact_yb_wheel", backstageact_yb_wheel},
    {"bag_bag", bag_bag},
    {"bag_consign", bag_consign},
    {"bag_decompose", bag_decompose},
    {"bag_goldEqCompose", bag_goldEqCompose},
    {"bag_storage", bag_storage},
    {"boss_can_kill", boss_can_kill},
    {"boss_drop", boss_drop},
    {"boss_personal", boss_personal},
    {"boss_rare", boss_rare},
    {"boss_rare2", boss_rare2},
    {"boss_seal", boss_seal},
    {"boss_shouhun", boss_shouhun},
    {"boss_sprite", boss_sprite},
    {"boss_wild", boss_wild},
    {"boss_world", boss_world},
    {"charge_award_page6", charge_award_page6},
    {"charge_first_shenbingtehui", charge_first_shenbingtehui},
    {"charge_first_xianshijiangli", charge_first_xianshijiangli},
    {"charge_first_zidongshiqu", charge_first_zidongshiqu},
    {"compose_godpot", compose_godpot},
    {"consign_buy_item", consign_buy_item},
    {"consign_mine_item", consign_mine_item},
    {"consign_my_item", consign_my_item},
    {"cosign_record", cosign_record},
    {"cross_activity_1", cross_activity_1},
    {"cross_activity_3", cross_activity_3},
    {"cross_zonghengdalu_1", cross_zonghengdalu_1},
    {"cross_zonghengdalu_2", cross_zonghengdalu_2},
    {"equip_bless", equip_bless},
    {"equip_clear", equip_clear},
    {"equip_cuixing", equip_cuixing},
    {"equip_element_extraction", equip_element_extraction},
    {"equip_god_decompose", equip_god_decompose},
    {"equip_god_exchange", equip_god_exchange},
    {"equip_god_uplv", equip_god_uplv},
    {"equip_godplate", equip_godplate},
    {"equip_strengthen", equip_strengthen},
    {"explore_treasure", explore_treasure},
    {"first_changejob_1", first_changejob_1},
    {"first_changejob_3", first_changejob_3},
    {"friend", friend_},
    {"guild_activity", guild_activity},
    {"guild_add_member", guild_add_member},
    {"guild_exploit", guild_exploit},
    {"guild_info", guild_info},
    {"guild_join_list", guild_join_list},
    {"guild_join_req_list", guild_join_req_list},
    {"guild_list", guild_list},
    {"guild_member", guild_member},
    {"guild_practice", guild_practice},
    {"guild_rob_red_envelope", guild_rob_red_envelope},
    {"guild_storage", guild_storage},
    {"guild_welfare_group_buy", guild_welfare_group_buy},
    {"guild_welfare_privilege", guild_welfare_privilege},
    {"guild_welfare_shop", guild_welfare_shop},
    {"guild_zhufu", guild_zhufu},
    {"honor_arena", honor_arena},
    {"honor_arena_rank", honor_arena_rank},
    {"honor_honor", honor_honor},
    {"kill_boss_record_all_life", kill_boss_record_all_life},
    {"kill_boss_record_daily", kill_boss_record_daily},
    {"kill_boss_record_devil_altar", kill_boss_record_devil_altar},
    {"mail", mail},
    {"my_dic_1", my_dic_1},
    {"openserveract_redbag_rain", openserveract_redbag_rain},
    {"openserviceacitivity_allsrv_consume", openserviceacitivity_allsrv_consume},
    {"openserviceacitivity_athletic_rank", openserviceacitivity_athletic_rank},
    {"openserviceacitivity_boss", openserviceacitivity_boss},
    {"openserviceacitivity_charge_invest", openserviceacitivity_charge_invest},
    {"openserviceacitivity_charge_rank", openserviceacitivity_charge_rank},
    {"openserviceacitivity_gift", openserviceacitivity_gift},
    {"openserviceacitivity_guild_pack", openserviceacitivity_guild_pack},
    {"openserviceacitivity_jvbao_pen", openserviceacitivity_jvbao_pen},
    {"openserviceacitivity_lc_zb", openserviceacitivity_lc_zb},
    {"openserviceacitivity_xunbao", openserviceacitivity_xunbao},
    {"operact_addup_recharge_payback", operact_addup_recharge_payback},
    {"operact_carnival_ticket", operact_carnival_ticket},
    {"operact_charge_give", operact_charge_give},
    {"operact_consume_give", operact_consume_give},
    {"operact_conti_addup_charge", operact_conti_addup_charge},
    {"operact_conti_addup_charge_new", operact_conti_addup_charge_new},
    {"operact_day_num_spend", operact_day_num_spend},
    {"operact_discountpayback_gift_bag", operact_discountpayback_gift_bag},
    {"operact_doubleweapon_sports", operact_doubleweapon_sports},
    {"operact_dream_dragon_boss", operact_dream_dragon_boss},
    {"operact_god_weapon_standard", operact_god_weapon_standard},
    {"operact_highest_explore", operact_highest_explore},
    {"operact_pindan_qianggou", operact_pindan_qianggou},
    {"operact_pray_money_tree", operact_pray_money_tree},
    {"operact_pretty_gift_bag", operact_pretty_gift_bag},
    {"operact_prospery_red_enev", operact_prospery_red_enev},
    {"operact_recharge_rank", operact_recharge_rank},
    {"operact_spend_rank", operact_spend_rank},
    {"operact_spend_score", operact_spend_score},
    {"operact_spring_addup_login", operact_spring_addup_login},
    {"operact_standard_group", operact_standard_group},
    {"operact_super_group_purchase", operact_super_group_purchase},
    {"operact_ten_time_expl_give", operact_ten_time_expl_give},
    {"operact_treasure_boss", operact_treasure_boss},
    {"operact_wish_well", operact_wish_well},
    {"operact_yb_send_gift", operact_yb_send_gift},
    {"pet_god_weapon", pet_god_weapon},
    {"pet_pet", pet_pet},
    {"pet_pet_skin", pet_pet_skin},
    {"pet_pretty_gift_1", pet_pretty_gift_1},
    {"pet_pretty_gift_10", pet_pretty_gift_10},
    {"pet_pretty_gift_7", pet_pretty_gift_7},
    {"pet_spirit", pet_spirit},
    {"rank_honor", rank_honor},
    {"recycle_infopage", recycle_infopage},
    {"role_bagua", role_bagua},
    {"skill_skill", skill_skill},
    {"tujian_tujian", tujian_tujian},
    {"vip_TeQuan", vip_TeQuan},
    {"welfare_7days_login", welfare_7days_login},
    {"welfare_offline_exp", welfare_offline_exp},
    {"xinqutehui_page1", xinqutehui_page1},
    {"xinqutehui_page10", xinqutehui_page10},
    {"xinqutehui_page11", xinqutehui_page11},
    {"xinqutehui_page12", xinqutehui_page12},
    {"xinqutehui_page2", xinqutehui_page2},
    {"xinqutehui_page3", xinqutehui_page3},
    {"xinqutehui_page4", xinqutehui_page4},
    {"xinqutehui_page5", xinqutehui_page5},
    {"xinqutehui_page6", xinqutehui_page6},
    {"xinqutehui_page7", xinqutehui_page7},
    {"xinqutehui_page8", xinqutehui_page8},
    {"xinqutehui_page9", xinqutehui_page9},
    {"yuanshen_idx2", yuanshen_idx2},
    {"zongHengDaLu_boss_rare", zongHengDaLu_boss_rare},
    {"zonghengdalu_rank_page1", zonghengdalu_rank_page1},
    {"zonghengdalu_rank_page3", zonghengdalu_rank_page3},
}};

// The number of the tab of that name, or nothing.
constexpr std::optional<int> Find(std::string_view name) {
  auto it = std::find_if(kRows.begin(), kRows.end(), [name](const TabIndexRow& r) { return r.name == name; });
  if (it == kRows.end()) return std::nullopt;
  return it->number;
}

constexpr bool IsKnown(std::string_view name) { return Find(name).has_value(); }
}  // namespace TabIndex
