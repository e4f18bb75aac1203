/*
 * Defines the constant traits that set up four operated shop and draw pages: a treasure drop, two
 * limited-goods pages and a shopping page with a cart. Each page class owns one static record
 * naming its activity id and the Operated framework, along with its own layout names, numbers or
 * flags. The code here holds data and no page logic, so the differences between the two
 * limited-goods pages can be read by comparing their records.
 */
#include "game/operate_activity/operate_shop_draw_twins.h"

#include "game/common/view_name.h"

// The values are matched to the fields of the traits struct by position. Swapping neighbours of
// the same type, such as 110 and 100, would still compile, so keep the order in step with the
// struct.
const BsTreasureDropTraits OperateActTreasureDropPage::kTraits{OPERATE_ACTIVITY_ID::TREASURE_DROP,
                                                               110,
                                                               100,
                                                               "TreasurDropCostYb",
                                                               "TreasureDropAddOneTime",
                                                               2,
                                                               false,
                                                               0,
                                                               true,
                                                               ActFramework::Operated};

// The back-stage pages' layouts; the second page's count is in the HUD digits.
const BsPackPageTraits OperateActLimitGoodsPage::kTraits{OPERATE_ACTIVITY_ID::TIME_LIMIT_GOODS,
                                                         "layout_discount",
                                                         "ph_shop_list",
                                                         "ph_shop_item",
                                                         "ph_num",
                                                         "text_time_1",
                                                         "",
                                                         1,
                                                         ActFramework::Operated,
                                                         false};
// Differs from the first page's record in the activity id, the node names, the number 2 in place
// of 1 and the last flag, which is true here. The empty string and the framework are the same in
// both.
const BsPackPageTraits OperateActLimitGoodsTwo::kTraits{OPERATE_ACTIVITY_ID::TIME_LIMIT_GOODS_2,
                                                        "layout_discount_2",
                                                        "ph_discount2_list",
                                                        "ph_discount2_item",
                                                        "ph_discount2_num",
                                                        "text_discount2_time",
                                                        "",
                                                        2,
                                                        ActFramework::Operated,
                                                        true};

// Its cart is the operated cart window; each refresh draws the description and the cart line.
const HappyShoppingTraits OperActHappyShoppingPage::kTraits{
    {ActFramework::Operated, OPERATE_ACTIVITY_ID::HAPPY_SHOPPING_CART}, ViewName::HappyShopCart, true};
