/*
 * Draws one diamond pack and pays for it on a click. OnFlush fills the cell from its pack and the
 * shared role, open-day and rebate data, then ends with FlushRebate, which may hide the advert and
 * badges in favour of the limited-time strip. While the strip shows, a timer calls FlushTime,
 * which counts down a local copy of the time left; each redraw cancels that timer and takes the
 * time afresh.
 */
#include "game/charge/recharge_item_render.h"

#include <string>

#include "engine/action.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_pay.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/vip/super_vip_cfg.h"
#include "runtime/time_util.h"

namespace {
// Marks the badge's pulse, so a redraw can find and stop that one action.
constexpr int kPulseTag = 4101;

using node_util::Show;
}  // namespace

RechargeItemRender::~RechargeItemRender() = default;

// The three largest packs listed here go by lifetime yuan: at 6000 yuan the 5000 pack hides its
// advert, while the 10000 and 20000 packs show theirs. Other packs go by the config, which
// compares diamonds, not yuan, and needs a price of at least 5000, so cheaper packs do not show
// it.
RechargeItemRender::SvipAdvert RechargeItemRender::SvipAdvertFor(int rmb, std::int64_t lifetime_diamonds,
                                                                 int open_day) {
  const std::int64_t yuan = ItemData::DiamondToRmbYuan(lifetime_diamonds);
  if (rmb == 5000) return {yuan >= 3000 && yuan < 5000, "svip_text_2"};
  if (rmb == 10000 || rmb == 20000) return {yuan >= 3000 && yuan < 10000, "svip_text_3"};
  const std::optional<SuperVipCfg> cfg = SuperVipCfg::Get();
  // The default result hides the advert and names no picture.
  if (!cfg) return {};
  return {open_day >= cfg->first_open_day && lifetime_diamonds >= cfg->total_real_diamond && rmb >= 5000, ""};
}

void RechargeItemRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* pane = FindNode("itemPane")) {
    // Cells stand 90 apart, at x 0 and 90, and are reused by each redraw; FlushRebate only changes
    // their data and visibility.
    for (int i = 0; i < kStripCells; ++i) {
      strip_cells_[i] = engine::MakeRef<BaseCell>();
      strip_cells_[i]->Build();
      strip_cells_[i]->SetName("strip_cell_" + std::to_string(i + 1));
      strip_cells_[i]->SetPosition(i * 90.0, 0);
      pane->AddChild(strip_cells_[i].get());
    }
  }
  digits_ = MakePackDigits(FindNode("img_yb"));
  XUI::AddClickEventListener(FindNode("btn_buy"), [this](engine::Node*) { OnClickBuyBtn(); });
}

engine::RefPtr<NumberBar> MakePackDigits(engine::Node* at) {
  if (!at) return nullptr;
  auto digits = NumberBar::Create();
  digits->SetRootPath(ResPath::GetCommonPath("num_100_"));
  digits->SetSpace(-2);
  digits->SetGravity(NumberBarGravity::Center);
  digits->SetPosition(at->GetPosition());
  // The digits become a sibling of `at`, because the position copied from it is relative to that
  // parent. As a child of `at` they would be shifted by it twice.
  if (at->GetParent()) at->GetParent()->AddChild(digits.get(), 10);
  digits->SetNumber(0);
  return digits;
}

void RechargeItemRender::CreateSelectEffect() {
  auto frame = engine::MakeRef<engine::ImageView>();
  frame->LoadTexture(ResPath::GetCommon("cell_select_bg_2"));
  frame->SetScale9Enabled(true);
  const engine::Node* bg = FindNode("img9_bg");
  // The frame follows the background picture; a layout without one gets a frame of the cell's own
  // size, centred on it.
  const engine::Size size = bg ? bg->GetContentSize() : GetContentSize();
  frame->SetContentSize(size);
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(bg ? bg->GetPosition() : engine::Vec2{size.width / 2, size.height / 2});
  AddChild(frame.get(), 20);
  select_effect = frame;
}

void RechargeItemRender::OnFlush() {
  const RechargePack* pack = GetDataAs<RechargePack>();
  // Without a pack the cell keeps its last drawing.
  if (!pack) return;
  if (auto* buy = FindNode<engine::Button>("btn_buy")) buy->SetTitleText("¥ " + std::to_string(pack->rmb));
  const std::int64_t lifetime = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT) : 0;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const SvipAdvert advert = SvipAdvertFor(pack->rmb, lifetime, day);
  Show(FindNode("layout_svip_adverts"), advert.show);
  if (auto* level = FindNode<engine::ImageView>("svip_level"); level && !advert.level_pic.empty())
    level->LoadTexture(ResPath::GetChongzhi(advert.level_pic));
  if (auto* bg = FindNode<engine::ImageView>("yuanbao_bg"))
    bg->LoadTexture(ResPath::GetBigPainting("yuanbao_" + std::to_string(pack->icon), true));
  if (digits_) digits_->SetNumber(pack->yb);
  // Must come after the advert is set, since a running offer hides it again.
  FlushRebate(*pack);
}

void RechargeItemRender::FlushRebate(const RechargePack& pack) {
  // Every drawing starts from no count-down; one starts again only while the offer applies.
  timer_.Cancel();
  engine::Node* badge1 = FindNode("layout_change_rebate1");
  engine::Node* badge2 = FindNode("layout_change_rebate2");
  engine::Node* strip = FindNode("layout_limited_time");
  const ChargePlatFormData* data = ChargePlatFormData::Instance;
  const std::optional<ChargeRebateCfg> cfg = data ? data->GetChargeRebateCfg(pack.id) : std::nullopt;
  // Without a rebate config nothing of the rebate may stay from an earlier pack. Past this point
  // data is not null, because cfg could only come from it.
  if (!cfg) {
    Show(badge1, false);
    Show(badge2, false);
    Show(strip, false);
    return;
  }
  const int given = data->GetRebateNum(pack.id);
  const bool left = given < cfg->count;
  // Rates below 3 use the first badge and rates from 3 the second, so at most one shows. Once the
  // given rebates reach the count, neither does.
  Show(badge1, left && cfg->times < 3);
  Show(badge2, left && cfg->times >= 3);
  const std::string rate = ResPath::GetChongzhi("rate_" + std::to_string(cfg->times));
  const std::string money = CommonDataManager::ConverMoney(cfg->addyuanbao);
  if (auto* t = FindNode<engine::Text>("txt_rabate1")) t->SetString(money);
  if (auto* t = FindNode<engine::Text>("txt_rabate2")) t->SetString(money);
  if (auto* img = FindNode<engine::ImageView>("img_rate1")) img->LoadTexture(rate);
  if (auto* img = FindNode<engine::ImageView>("img_rate2")) {
    img->LoadTexture(rate);
    // Stopped before a new one may start; otherwise each redraw would add another pulse to the
    // same picture, and a badge no longer due would go on pulsing.
    img->StopActionByTag(kPulseTag);
    if (left && cfg->times >= 3) {
      using namespace engine;
      auto pulse = RepeatForever::Create(Sequence::Create({ScaleTo::Create(0.5, 0.6), ScaleTo::Create(0.5, 1.1)}));
      pulse->SetTag(kPulseTag);
      img->RunAction(pulse);
    }
  }
  const double seconds = OpenServiceAcitivityData::GetXQTHLimitedTimeRechargeTime();
  const std::optional<ChargeRebateRecord> record = data->GetChargeData(pack.id);
  // The strip needs time left, at least one reward already recorded for this pack and a
  // limited-time state of 0. A pack with no record has no offer.
  const bool offer = seconds > 0 && record && record->reward_times >= 1 && record->limited_time_state == 0;
  Show(strip, offer);
  if (!offer) return;
  // The strip takes the place of the advert and badges that were switched on earlier in this same
  // redraw.
  Show(FindNode("layout_svip_adverts"), false);
  Show(badge1, false);
  Show(badge2, false);
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(cfg->limitTimeAward);
  for (int i = 0; i < kStripCells; ++i) {
    if (!strip_cells_[i]) continue;
    // Items past the two cells are not drawn; a cell without an item is cleared and hidden.
    const bool has = static_cast<std::size_t>(i) < items.size();
    if (has) strip_cells_[i]->SetData(items[static_cast<std::size_t>(i)]);
    else strip_cells_[i]->ClearData();
    strip_cells_[i]->SetVisible(has);
  }
  time_left_ = seconds;
  // Called once directly so the text is right before the timer's first tick. From 3 seconds it
  // draws 3 here, then 2 and 1, and the third tick empties the text.
  FlushTime();
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
}

void RechargeItemRender::FlushTime() {
  auto* text = FindNode<engine::Text>("timeText");
  if (time_left_ > 0) {
    if (text)
      text->SetString(Language::Text("XinQuTeHui", "RechargeTimeText") + TimeUtil::FormatSecond3Str(time_left_));
    time_left_ -= 1;
  } else if (text) {
    text->SetString("");
  }
}

void RechargeItemRender::OnClickBuyBtn() {
  const RechargePack* pack = GetDataAs<RechargePack>();
  ChargePayYuan(pack ? pack->rmb : 0);
}
