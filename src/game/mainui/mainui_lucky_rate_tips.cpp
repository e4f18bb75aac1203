/*
 * Chooses which of two pictures, if either, a small clickable tip shows at the top of the screen.
 * CheckShow makes the choice from the current role attributes and VIP row, and the login,
 * attribute and simple-mode handlers lead to it. Compose updates reach it only once, when they
 * first find the soul-return track started and set a flag that later checks read. The name of the
 * last loaded picture is kept so that repeated checks don't load it again.
 */
#include "game/mainui/mainui_lucky_rate_tips.h"

#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/compose/compose_data.h"
#include "game/compose/compose_event_type.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/tips/tips_ctrl.h"
#include "game/vip/vip_data.h"
#include "runtime/script_globals.h"

namespace {
constexpr engine::Size kSize{100, 40};

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
bool SimpleMode() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }
}  // namespace

void MainuiLuckyRateTips::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  engine::Layout* tex = root ? root->TextureLayout() : nullptr;
  if (!tex) return;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  layout_ = engine::Layout::Create();
  layout_->SetName("lucky_rate_tips");
  layout_->SetContentSize(kSize);
  layout_->SetAnchorPoint({0, 0});
  layout_->SetPosition(VIEW_BORDER_RECT.l + 325, h - 30);
  layout_->SetTouchEnabled(true);
  layout_->AddClickEventListener([this](engine::Node*) { OnClickBtn(); });
  tex->AddChild(layout_, 1000);
  // The remembered picture name is still empty here, so the first check that shows the tip loads
  // its picture whichever one it is.
  pic_ = engine::ImageView::Create(ResPath::GetMainui("luckyrate_pic"));
  pic_->SetName("lucky_rate_pic");
  pic_->SetAnchorPoint({0, 0});
  layout_->AddChild(pic_, 2);
  layout_->SetVisible(false);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { CheckShow(); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
    // The two drop attributes hold the packed counts, and the VIP grade changes the bonuses added
    // to them; other attributes can't alter the result.
    if (key == OBJ_ATTR::PROP_ACTOR_LUCK_DROPNUM || key == OBJ_ATTR::PROP_ACTOR_SUPERLUCK_DROPNUM ||
        key == OBJ_ATTR::ACTOR_VIP_GRADE)
      CheckShow();
  });
  Bind(ComposeEventType::COMPOSE_UPDATE, [this](int, bool) { UpdateHuanHunInfo(); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  CheckShow();
}

void MainuiLuckyRateTips::DeleteMe() {
  if (layout_) layout_->RemoveFromParent();
  layout_ = nullptr;
  pic_ = nullptr;
  MainuiPart::DeleteMe();
}

std::int64_t MainuiLuckyRateTips::DropsLeft(std::int64_t packed, int vip_bonus) {
  // Working on the unsigned bit pattern keeps the sign out of the shift. A packed 0x00020005 with
  // a bonus of 3 gives 3 + 5 - 2 = 6. The result falls below 0 when the high part exceeds the
  // rest.
  const auto bits = static_cast<std::uint64_t>(packed);
  const auto low = static_cast<std::int64_t>(bits & 0xffff);
  const auto high = static_cast<std::int64_t>((bits >> 16) & 0xffff);
  return (vip_bonus > 0 ? vip_bonus : 0) + low - high;
}

void MainuiLuckyRateTips::CheckShow() {
  if (!layout_) return;
  // Tested first, so on a cross server the tip is hidden even when drops are left or the
  // soul-return track has started.
  if (Globals().IS_ON_CROSSSERVER) {
    layout_->SetVisible(false);
    return;
  }
  // Both attributes are always split: a role without a VIP row only has no bonus.
  const std::int64_t vip_level = RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
  int lucky_bonus = 0, super_bonus = 0;
  // The range is checked on the wide value, so the cast to int below can't cut it. Level 0 skips
  // the lookup and leaves both bonuses at 0.
  if (vip_level > 0 && vip_level <= 100000) {
    if (const std::optional<VipData::VipCfg> vip = VipData::GetVipCfg(static_cast<int>(vip_level))) {
      if (auto it = vip->privValue.find(kLuckyPrivilege); it != vip->privValue.end()) lucky_bonus = it->second;
      if (auto it = vip->privValue.find(kSuperLuckyPrivilege); it != vip->privValue.end()) super_bonus = it->second;
    }
  }
  const std::int64_t left = DropsLeft(RoleAttr(OBJ_ATTR::PROP_ACTOR_LUCK_DROPNUM), lucky_bonus) +
                            DropsLeft(RoleAttr(OBJ_ATTR::PROP_ACTOR_SUPERLUCK_DROPNUM), super_bonus);
  std::string picture;
  // Drops left take precedence; the soul-return picture appears only when the sum is 0 or less.
  if (left > 0) {
    picture = "luckyrate_pic";
  } else if (showHuanHun) {
    picture = "huanhun_pic";
  }
  if (picture.empty()) {
    layout_->SetVisible(false);
    return;
  }
  // The name survives hiding, so showing the same picture again needs no load.
  if (picture != picture_) {
    picture_ = picture;
    pic_->LoadTexture(ResPath::GetMainui(picture_));
  }
  layout_->SetVisible(true);
}

void MainuiLuckyRateTips::UpdateHuanHunInfo() {
  // Once the flag is set, later compose updates have nothing to add and skip the lookup.
  if (showHuanHun) return;
  // Without track states yet the track counts as step 0.
  const std::optional<ComposeTrackState> track =
      ComposeData::Instance ? ComposeData::Instance->GetComposeDataByType(kSoulReturnTrack) : std::nullopt;
  if (!track || track->step <= 0) return;
  showHuanHun = true;
  CheckShow();
}

void MainuiLuckyRateTips::OnClickBtn() {
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenLuckyRateTips();
}

void MainuiLuckyRateTips::OnChangeModel() {
  if (SimpleMode()) {
    if (layout_) layout_->SetVisible(false);
    return;
  }
  // Leaving simple mode runs the whole choice again instead of just showing the layout, as there
  // may be nothing to show.
  CheckShow();
}
