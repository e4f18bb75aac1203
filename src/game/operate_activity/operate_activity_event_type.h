/*
 * Declares the channel ids through which the operated activities announce changes. Each constant
 * joins a payload signature, given by its template arguments, with a string key made of the
 * namespace's name and its own. Most carry no argument: such an event says only that something
 * changed, and a listener has to read the new values from the state behind it. The few with
 * arguments pass an act id, an index or the outcome of a draw. The constants hold no state, and
 * being inline constexpr they are one definition shared by all sources that include the header.
 */
#pragma once
// Events of the operated activities. Names are qualified: the bus keys channels by name and the
// back-stage activities have events of the same short names.
#include <optional>
#include <vector>

#include "runtime/event_system.h"

namespace OperateActivityEventType {
// After every act data (act id) and every operation result (act id).
inline constexpr EventId<int> OperateActivity_InItdata{"OperateActivityEventType.OperateActivity_InItdata"};
// Has the same int payload as OperateActivity_InItdata but a key of its own, so a listener that
// must follow both full data and operation results has to bind both.
inline constexpr EventId<int> OperateActivity_Updata{"OperateActivityEventType.OperateActivity_Updata"};
// The money ranking's data arrived (act id).
inline constexpr EventId<int> MONEY_RANK_DATA{"OperateActivityEventType.MONEY_RANK_DATA"};
// The server closed acts, or the day changed: the set windows rebuild their lists.
inline constexpr EventId<> DELETE_CLOSE_ACT{"OperateActivityEventType.DELETE_CLOSE_ACT"};
// Declared for the set windows; nothing fires it.
inline constexpr EventId<> ADD_OPEN_ACT{"OperateActivityEventType.ADD_OPEN_ACT"};

// Each kind's data changed.
inline constexpr EventId<> SPORTS_TYPE_DATA_CHANGE{"OperateActivityEventType.SPORTS_TYPE_DATA_CHANGE"};
// An id without arguments is the form OperateActivityData::EventOf returns for an act, so an event
// of this shape fits a lookup by act id, where one with a payload has a different type.
inline constexpr EventId<> DAILY_CHARGE_DATA_CHANGE{"OperateActivityEventType.DAILY_CHARGE_DATA_CHANGE"};
inline constexpr EventId<> ADDUP_CHARGE_AWARD_DATA{"OperateActivityEventType.ADDUP_CHARGE_AWARD_DATA"};
inline constexpr EventId<> CHARGE_GIVE_GIFT_DATA{"OperateActivityEventType.CHARGE_GIVE_GIFT_DATA"};
inline constexpr EventId<> CONSUME_GIVE_GIFT_DATA{"OperateActivityEventType.CONSUME_GIVE_GIFT_DATA"};
inline constexpr EventId<> ROTATE_PANEL_AWARD_TOTAL_DATA{"OperateActivityEventType.ROTATE_PANEL_AWARD_TOTAL_DATA"};
// Carries no slot. The position to stop at travels with ROTATE_PANEL_RESULT_BACK, so a listener
// can't learn the outcome from this event.
inline constexpr EventId<> ROTATE_PANEL_AWARD_BEGIN_ROTATE{"OperateActivityEventType.ROTATE_PANEL_AWARD_BEGIN_ROTATE"};
// (pop flag, a show position as a one-element list or the entries of a take-all, state).
inline constexpr EventId<int, std::vector<int>, int> ROTATE_PANEL_RESULT_BACK{
    "OperateActivityEventType.ROTATE_PANEL_RESULT_BACK"};
// Separate from TREASURE_DROP_CHOUJIANG_BACK, which brings the drawn cell: this one has no
// arguments and says nothing about a single draw.
inline constexpr EventId<> TREASURE_DROP_AWARD_POOL_DATA{"OperateActivityEventType.TREASURE_DROP_AWARD_POOL_DATA"};
// (row, column, cells taken in that column).
inline constexpr EventId<int, int, int> TREASURE_DROP_CHOUJIANG_BACK{
    "OperateActivityEventType.TREASURE_DROP_CHOUJIANG_BACK"};
inline constexpr EventId<> SECRET_KEY_TREASURE_DATA{"OperateActivityEventType.SECRET_KEY_TREASURE_DATA"};
inline constexpr EventId<> HAPPY_SHOP_CART_DATA{"OperateActivityEventType.HAPPY_SHOP_CART_DATA"};
inline constexpr EventId<> CONVERT_AWARD_DATA{"OperateActivityEventType.CONVERT_AWARD_DATA"};
inline constexpr EventId<> BOSS_TREASURE_DATA{"OperateActivityEventType.BOSS_TREASURE_DATA"};
// Has no arguments; the drawn slot has its own event below, so a page can tell a refresh from a
// spin.
inline constexpr EventId<> BOSS_HUNTER_DATA{"OperateActivityEventType.BOSS_HUNTER_DATA"};
// The boss-hunter wheel's drawn slot (awar_idx), when the answer names one.
inline constexpr EventId<std::optional<int>> BOSS_HUNTER_ROTATE_DATA{
    "OperateActivityEventType.BOSS_HUNTER_ROTATE_DATA"};
inline constexpr EventId<> LOGIN_SEND_GIFT_DATA{"OperateActivityEventType.LOGIN_SEND_GIFT_DATA"};
inline constexpr EventId<> LEGENDRY_REPUTATION_ALLDATA{"OperateActivityEventType.LEGENDRY_REPUTATION_ALLDATA"};
// Has its own key beside LEGENDRY_REPUTATION_ALLDATA, so a listener can follow the personal part
// without being woken for the whole. One that needs both binds both.
inline constexpr EventId<> LEGENDRY_REPUTATION_PERSONAL_DATA{
    "OperateActivityEventType.LEGENDRY_REPUTATION_PERSONAL_DATA"};
inline constexpr EventId<> ADDUP_CONSUME_GIFT_DATA{"OperateActivityEventType.ADDUP_CONSUME_GIFT_DATA"};
inline constexpr EventId<> MULTI_PAYBACK_DATA{"OperateActivityEventType.MULTI_PAYBACK_DATA"};
inline constexpr EventId<> GOD_WEAPON_STANDARD{"OperateActivityEventType.GOD_WEAPON_STANDARD"};
// The wheels' win lines changed (full data) and the pointer's slot moved (a play).
inline constexpr EventId<> YB_WHEEL_RECORD_DATA_CHANGE{"OperateActivityEventType.YB_WHEEL_RECORD_DATA_CHANGE"};
// Split from the record event so that a moving pointer and a changed list of wins can be handled
// apart.
inline constexpr EventId<> YB_WHEEL_TURN_PLACE_CHANGE{"OperateActivityEventType.YB_WHEEL_TURN_PLACE_CHANGE"};
// The same split as the YB_WHEEL pair under different keys, so one wheel's changes don't reach the
// other wheel's listeners.
inline constexpr EventId<> LUCK_TURN_WHEEL_RECORD_DATA_CHANGE{
    "OperateActivityEventType.LUCK_TURN_WHEEL_RECORD_DATA_CHANGE"};
inline constexpr EventId<> LUCK_TURN_WHEEL_TURN_PLACE_CHANGE{
    "OperateActivityEventType.LUCK_TURN_WHEEL_TURN_PLACE_CHANGE"};
inline constexpr EventId<> JV_BAO_PEN_DATA_CHANGE{"OperateActivityEventType.JV_BAO_PEN_DATA_CHANGE"};
inline constexpr EventId<> TEN_TIME_GIVE_DATA_CHANGE{"OperateActivityEventType.TEN_TIME_GIVE_DATA_CHANGE"};
inline constexpr EventId<> PRETTY_GIFT_BAG_DATA{"OperateActivityEventType.PRETTY_GIFT_BAG_DATA"};
inline constexpr EventId<> DISCOUNT_PAYBACK_GIFT_BAG_DATA{"OperateActivityEventType.DISCOUNT_PAYBACK_GIFT_BAG_DATA"};
inline constexpr EventId<> DAY_NUM_SPEND_CHANGE{"OperateActivityEventType.DAY_NUM_SPEND_CHANGE"};
inline constexpr EventId<> DAY_NUM_RECHARGE_DATA_CHANGE{"OperateActivityEventType.DAY_NUM_RECHARGE_DATA_CHANGE"};
inline constexpr EventId<> TIME_LIMITED_HEAP_RECHARGE_CHANGE{
    "OperateActivityEventType.TIME_LIMITED_HEAP_RECHARGE_CHANGE"};
inline constexpr EventId<> TIME_LIMITED_HEAP_CONSUME_CHANGE{
    "OperateActivityEventType.TIME_LIMITED_HEAP_CONSUME_CHANGE"};
inline constexpr EventId<> DAILY_ACCU_CHARGE_CHANGE{"OperateActivityEventType.DAILY_ACCU_CHARGE_CHANGE"};
inline constexpr EventId<> DAILY_CONSUME_CHANGE{"OperateActivityEventType.DAILY_CONSUME_CHANGE"};
inline constexpr EventId<> TIME_LIMIT_ONCE_CHARGE{"OperateActivityEventType.TIME_LIMIT_ONCE_CHARGE"};
inline constexpr EventId<> NEW_REPEAT_CHARGE_DATA{"OperateActivityEventType.NEW_REPEAT_CHARGE_DATA"};
inline constexpr EventId<> REPEAT_CHARGE_DATA{"OperateActivityEventType.REPEAT_CHARGE_DATA"};
inline constexpr EventId<> NEW_CHARGE_RANK_DATA{"OperateActivityEventType.NEW_CHARGE_RANK_DATA"};
inline constexpr EventId<> NEW_SPEND_RANK_DATA{"OperateActivityEventType.NEW_SPEND_RANK_DATA"};
inline constexpr EventId<> CONTINUOUS_LOGIN_DATA{"OperateActivityEventType.CONTINUOUS_LOGIN_DATA"};
inline constexpr EventId<> ADDUP_LOGIN_GIFT_DATA_CHANGE{"OperateActivityEventType.ADDUP_LOGIN_GIFT_DATA_CHANGE"};
inline constexpr EventId<> ADDUP_LOGIN_DATA_CHANGE{"OperateActivityEventType.ADDUP_LOGIN_DATA_CHANGE"};
inline constexpr EventId<> CONTINOUS_ADDUP_CHARGE_DATA{"OperateActivityEventType.CONTINOUS_ADDUP_CHARGE_DATA"};
// This key and the two below differ only in their ending, and the ending is part of the channel
// name. Code shared by the variants has to choose the constant that matches its own plan, or it
// listens to a neighbour.
inline constexpr EventId<> NEW_CONTI_ADDUP_CHARGE_DATA{"OperateActivityEventType.NEW_CONTI_ADDUP_CHARGE_DATA"};
inline constexpr EventId<> NEW_CONTI_ADDUP_CHARGE_DATA2{"OperateActivityEventType.NEW_CONTI_ADDUP_CHARGE_DATA2"};
inline constexpr EventId<> NEW_CONTI_ADDUP_CHARGE_DATA3{"OperateActivityEventType.NEW_CONTI_ADDUP_CHARGE_DATA3"};
// A plan variant's red-dot check ran: its per-plan flags are fresh.
inline constexpr EventId<> NewContinousSubRemind{"OperateActivityEventType.NewContinousSubRemind"};
// Variant 2's counterpart of NewContinousSubRemind. The flags are per variant, so a listener binds
// the constant of the variant it draws.
inline constexpr EventId<> NewContinousSubRemind2{"OperateActivityEventType.NewContinousSubRemind2"};
inline constexpr EventId<> NewContinousSubRemind3{"OperateActivityEventType.NewContinousSubRemind3"};
inline constexpr EventId<> TIME_LIMITED_GOODS_DATA_CHANGE{"OperateActivityEventType.TIME_LIMITED_GOODS_DATA_CHANGE"};
// A second channel beside TIME_LIMITED_GOODS_DATA_CHANGE, not a second payload form: neither has
// arguments, and only the key tells them apart.
inline constexpr EventId<> TIME_LIMITED_GOODS_DATA_CHANGE_2{
    "OperateActivityEventType.TIME_LIMITED_GOODS_DATA_CHANGE_2"};
inline constexpr EventId<> SPEND_SCORE_DATA_CHANGE{"OperateActivityEventType.SPEND_SCORE_DATA_CHANGE"};
// One good's stock changed (its index), or a good left the shop.
inline constexpr EventId<int> SPEND_SCORE_UPDATE_ITEM{"OperateActivityEventType.SPEND_SCORE_UPDATE_ITEM"};
// Unlike SPEND_SCORE_UPDATE_ITEM it names no index, so a listener can't drop one row from the
// event alone and has to read the list of goods again.
inline constexpr EventId<> SPEND_SCORE_DEL_ITEM{"OperateActivityEventType.SPEND_SCORE_DEL_ITEM"};
inline constexpr EventId<> SECRET_SHOP_DATA{"OperateActivityEventType.SECRET_SHOP_DATA"};
inline constexpr EventId<> DISCOUNT_LIMIT_BUY_DATA_CHANGE{"OperateActivityEventType.DISCOUNT_LIMIT_BUY_DATA_CHANGE"};
// Takes one int, as SPEND_SCORE_UPDATE_ITEM does, under the discount shop's own key.
inline constexpr EventId<int> DISCOUNT_LIMIT_UPDATE_ITEM{"OperateActivityEventType.DISCOUNT_LIMIT_UPDATE_ITEM"};
// Without an argument, so the event doesn't say which entry went; the remaining list has to be
// read again.
inline constexpr EventId<> DISCOUNT_LIMIT_DEL_ITEM{"OperateActivityEventType.DISCOUNT_LIMIT_DEL_ITEM"};
inline constexpr EventId<> DISCOUNT_TREASURE_DATA_CHANGE{"OperateActivityEventType.DISCOUNT_TREASURE_DATA_CHANGE"};
inline constexpr EventId<> SPENDSCORE_EXCH_PAYBACK_DATA{"OperateActivityEventType.SPENDSCORE_EXCH_PAYBACK_DATA"};
inline constexpr EventId<> WORLD_CUP_BOSS_DATA{"OperateActivityEventType.WORLD_CUP_BOSS_DATA"};
inline constexpr EventId<> WISH_WELL_DATA_CHANGE{"OperateActivityEventType.WISH_WELL_DATA_CHANGE"};
inline constexpr EventId<> PRAY_MONEY_TREE_DATA_CHANGE{"OperateActivityEventType.PRAY_MONEY_TREE_DATA_CHANGE"};
// Differs from PRAY_MONEY_TREE_DATA_CHANGE by its suffix alone. A handler meant for both has to be
// bound twice.
inline constexpr EventId<> PRAY_MONEY_TREE_DATA_CHANGE_2{"OperateActivityEventType.PRAY_MONEY_TREE_DATA_CHANGE_2"};
inline constexpr EventId<> WEEKEND_CARNIVAL_TICKET_ACTIVITY_DATA{
    "OperateActivityEventType.WEEKEND_CARNIVAL_TICKET_ACTIVITY_DATA"};
// A draw's result: its type (1 a draw) and the cell won.
inline constexpr EventId<int, int> WEEKEND_CARNIVAL_TICKET_LOTTERY_DATA{
    "OperateActivityEventType.WEEKEND_CARNIVAL_TICKET_LOTTERY_DATA"};
inline constexpr EventId<> PIN_DAN_DATA_CHANGE{"OperateActivityEventType.PIN_DAN_DATA_CHANGE"};
inline constexpr EventId<> SUPER_GROUP_PURCHASE_DATA_CHANGE{
    "OperateActivityEventType.SUPER_GROUP_PURCHASE_DATA_CHANGE"};
// This name is also the tail of SUPER_GROUP_PURCHASE_DATA_CHANGE. The full string is the key, so
// the two remain separate channels.
inline constexpr EventId<> GROUP_PURCHASE_DATA_CHANGE{"OperateActivityEventType.GROUP_PURCHASE_DATA_CHANGE"};
inline constexpr EventId<> LUCKY_BUY_DATA{"OperateActivityEventType.LUCKY_BUY_DATA"};
inline constexpr EventId<> ADDUP_RECHARGE_PAYBACK_DATA_CHANGE{
    "OperateActivityEventType.ADDUP_RECHARGE_PAYBACK_DATA_CHANGE"};
inline constexpr EventId<> ADDUP_SPEND_PAYBACK_DATA{"OperateActivityEventType.ADDUP_SPEND_PAYBACK_DATA"};
}  // namespace OperateActivityEventType
