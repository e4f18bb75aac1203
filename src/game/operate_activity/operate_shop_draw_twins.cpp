#include "game/operate_activity/operate_shop_draw_twins.h"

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
