/*
 * Supplies the parts of the fight panel that differ for this dungeon, on top of
 * FubenFightPanelBase. Slot presses, the wave start and the placement button are passed on to
 * FubenCtrl, while names, prices and counts are read back from FubenData and BossData on each
 * flush. A bag change while the panel is open triggers a new flush.
 */
#include "game/fuben/fuben_view/smsz_panel_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "runtime/format_text.h"

namespace {

constexpr double kAutoFightRightGap = 70;

void PlayWindowSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

}  // namespace

FuBenShiMuSaoZhuView::FuBenShiMuSaoZhuView() : FubenFightPanelBase(ViewName::SmszView) {
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 1, {0}}};
}

FuBenShiMuSaoZhuView::~FuBenShiMuSaoZhuView() = default;

// Slots count from 1. Slot 1 has its price shown in units of ten thousand, rounded down, so 35000
// reads as 3; the other keeps the full number. A slot without a helper gives an empty title, and a
// helper without a price counts as 0.
std::string FuBenShiMuSaoZhuView::SlotTitle(int slot) {
  const std::vector<FubenData::HelperConsume> helpers = FubenData::GetConsume();
  if (slot < 1 || static_cast<std::size_t>(slot) > helpers.size()) return "";
  const int consume = helpers[static_cast<std::size_t>(slot - 1)].consume.value_or(0);
  if (slot == 1) return FormatText(Language::Text("Fuben", "Buy_Money"), consume / 10000);
  return FormatText(Language::Text("Fuben", "Buy_Bind_Gold"), consume);
}

std::pair<int, int> FuBenShiMuSaoZhuView::SlotCounts() const {
  if (!FubenData::Instance) return {0, 0};
  // Either number may be absent, and then counts as 0.
  const auto [first, second] = FubenData::Instance->GetRemainItem();
  return {first.value_or(0), second.value_or(0)};
}

void FuBenShiMuSaoZhuView::OnBuyButton(int slot) { FubenCtrl::AddBuyTimes(slot); }

void FuBenShiMuSaoZhuView::OnPicture(int slot) { FubenCtrl::BuyItem(slot); }

void FuBenShiMuSaoZhuView::OnRefresh() { FubenCtrl::FlushMonster(); }

// Makes the auto-fight image on first use and returns the same one until release. If the pane is
// not there it returns null and keeps nothing, so a later call can still succeed.
engine::Node* FuBenShiMuSaoZhuView::AutoFightNode() {
  if (!auto_image_) {
    engine::Node* pane = GetNode("layout_grade_test_ctrl");
    if (!pane) return nullptr;
    auto_image_ = engine::ImageView::Create(ResPath::GetSkillIcon("auto_fight"));
    auto_image_->SetName("img_smsz_auto_fight");
    auto_image_->SetAnchorPoint({0.5, 0.5});
    // The layout's own fight image only lends its position: it is hidden, and the new one sits 70
    // to its right at the same height.
    if (engine::Node* old = GetNode("img_fight")) {
      old->SetVisible(false);
      auto_image_->SetPosition(old->GetPosition().x + kAutoFightRightGap, old->GetPosition().y);
    }
    pane->AddChild(auto_image_, 30);
  }
  return auto_image_.get();
}

void FuBenShiMuSaoZhuView::ShowAutoFight(bool on) {
  // The icon shows what a press would do, so it is the cancel icon while auto-fight is on. Before
  // AutoFightNode has made the image there is nothing to change.
  if (auto_image_) auto_image_->LoadTexture(ResPath::GetSkillIcon(on ? "auto_fight_cancel" : "auto_fight"));
}

void FuBenShiMuSaoZhuView::LoadExtra() {
  if (engine::Node* n = GetNode("btn_flush_monster_ios")) n->SetVisible(false);
  if (engine::Node* key = GetNode("btn_key_palce")) {
    key->SetVisible(true);
    engine::RefPtr<engine::AnimSprite> eff = HandleRenderUnit::CreateEffect(std::to_string(kPlacementEffect), key);
    if (eff) eff->SetName("smsz_key_place_effect");
    XUI::AddClickEventListener(key, [](engine::Node*) { FubenCtrl::KeyPlacement(); });
  }
  // The tokens keep these two buttons registered for the guide until ReleaseCallBack resets them.
  guide_tokens_[0] = ClientCommonButtonDic::Set(CommonButtonType::SMSZ_FLUSH_MONSTER_BTN, GetNode(kFlush));
  guide_tokens_[1] = ClientCommonButtonDic::Set(CommonButtonType::SMSZ_BUILD_TD_BTN, GetNode("btn_key_palce"));
}

void FuBenShiMuSaoZhuView::OpenCallBack() {
  PlayWindowSound();
  if (ItemData::Instance)
    item_notify_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) {
      // The notification may come while the view is not open, and is then ignored.
      if (IsOpen()) Flush();
    });
}

void FuBenShiMuSaoZhuView::OnFlush(const nlohmann::json& params, int tab) {
  // The base class flushes first, so the names and titles set below are the ones that remain.
  FubenFightPanelBase::OnFlush(params, tab);
  const std::vector<FubenData::HelperConsume> helpers = FubenData::GetConsume();
  for (int slot = 1; slot <= 2; ++slot) {
    const std::size_t k = static_cast<std::size_t>(slot - 1);
    // With fewer than two helpers, or an unknown monster id, the slot gets an empty name, which
    // also wipes an earlier one.
    const std::optional<MonsterRecord> monster =
        k < helpers.size() ? BossData::GetMosterRecord(helpers[k].monster_id) : std::nullopt;
    SetSlotName(slot, monster ? monster->name : "");
    SetSlotTitle(slot, SlotTitle(slot));
  }
}

void FuBenShiMuSaoZhuView::CloseCallBack() {
  // Auto-fight goes on after the panel closes.
  item_notify_.Reset();
  PlayWindowSound();
}

// Resets the bag listener again in case the view is released without being closed; our own handles
// go before the base class takes down the rest. Dropping auto_image_ makes AutoFightNode build a
// new one after the next load.
void FuBenShiMuSaoZhuView::ReleaseCallBack() {
  for (ClientCommonButtonDic::Token& t : guide_tokens_) t.Reset();
  item_notify_.Reset();
  auto_image_.reset();
  FubenFightPanelBase::ReleaseCallBack();
}
