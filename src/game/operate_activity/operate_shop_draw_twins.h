/*
 * Binds back-stage page classes to operated activities purely through what is handed to the base
 * constructor; none of the classes adds an override or per-page state. Pages that need only a
 * framework and an activity id build that pair inline, while the others pass a static kTraits that
 * must be defined once in a source file. The grid pages also choose their cell class and row type
 * as template arguments.
 */
#pragma once
// The operated framework's shop and draw pages that no window creates: each is its back-stage
// page on the operated model, sender, events and texts.
#include "game/back_stage_activity/back_stage_pack_pages.h"
#include "game/back_stage_activity/back_stage_secret_shop_page.h"
#include "game/back_stage_activity/back_stage_shopping_cart.h"
#include "game/back_stage_activity/back_stage_spend_score_pages.h"
#include "game/back_stage_activity/back_stage_treasure_bowl_page.h"
#include "game/back_stage_activity/back_stage_treasure_drop_page.h"
#include "game/operate_activity/draw_grid_items.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/shop_items.h"
#include "game/back_stage_activity/activity_source.h"

class OperateJvBaoPenPage : public JvBaoPenPage {
 public:
  OperateJvBaoPenPage() : JvBaoPenPage({ActFramework::Operated, OPERATE_ACTIVITY_ID::JVBAO_PEN}) {}
};

class OperateActTreasureDropPage : public TreasureDropGridPage<OperateActTreasureDropRender, TreasureDropCell> {
 public:
  static const BsTreasureDropTraits kTraits;
  // The base is named without its template arguments because inside the class that name already
  // means the exact base specialisation listed above.
  OperateActTreasureDropPage() : TreasureDropGridPage(kTraits) {}
};

// The two template arguments have to match: OperSecretRender reads its data back as SecretShopRow,
// and does nothing when that read yields null.
class OperSecretShopPage : public SecretShopGridPage<OperSecretRender, SecretShopRow> {
 public:
  OperSecretShopPage() : SecretShopGridPage({ActFramework::Operated, OPERATE_ACTIVITY_ID::SECRET_SHOP}) {}
};

class OpActSpendscoreExchPaybackPage
    : public SpendscoreExchPaybackGridPage<SpendScoreExchaPaybackItemRender, SpendscoreExchRow> {
 public:
  OpActSpendscoreExchPaybackPage()
      : SpendscoreExchPaybackGridPage({ActFramework::Operated, OPERATE_ACTIVITY_ID::SPENDSCORE_EXCHANGE_PAYBACK}) {}
};

class OperateActLimitGoodsPage : public BsPackPage {
 public:
  static const BsPackPageTraits kTraits;
  OperateActLimitGoodsPage() : BsPackPage(kTraits) {}
};

class OperateActLimitGoodsTwo : public BsPackPage {
 public:
  static const BsPackPageTraits kTraits;
  OperateActLimitGoodsTwo() : BsPackPage(kTraits) {}
};

class OperActHappyShoppingPage : public HappyShoppingGridPage<HappyShoppingItemRender, HappyShopGood> {
 public:
  static const HappyShoppingTraits kTraits;
  OperActHappyShoppingPage() : HappyShoppingGridPage(kTraits) {}
};
