/*
 * Shows the gate's and the general's HP as two blocks, and a treasure chest icon with a countdown,
 * in the land war scenes. HP events go through UpdataPane to SetBlock, which plays an effect when
 * a percentage changes. Time runs separately: OnRecvMainRoleInfo starts or cancels one repeating
 * timer by the current scene, and each tick works out from the server clock whether the chest and
 * the blocks are visible. Clicks on either can send the main role walking. SetShow clears the
 * remembered percentages, so the first values after it set a new baseline without an effect.
 */
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_hp_pane.h"

#include "core/stage_consts.h"
#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "game/events/other_event_type.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"

namespace {

constexpr double kBlockW = 160;
constexpr double kBlockH = 60;

MainRole* TheMainRole() { return Scene::Instance ? Scene::Instance->GetMainRole() : nullptr; }
int CurrentScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

}  // namespace

MainUiCrossServiceZongHengDaLuHpPane::MainUiCrossServiceZongHengDaLuHpPane(MainuiView* view) : MainuiPart(view) {}

MainUiCrossServiceZongHengDaLuHpPane::~MainUiCrossServiceZongHengDaLuHpPane() = default;

// Seconds left until the chest opens, 0 from the opening minute to the end of the day, nothing
// when it is too early. For an opening at 20:30, 20:24:59 gives nothing, 20:25:10 gives 5 * 60 -
// 10 = 290, 20:29:59 gives 1 and 20:30:00 gives 0.
std::optional<int> MainUiCrossServiceZongHengDaLuHpPane::ChestCountdown(int h, int m, int s, int open_h, int open_m) {
  if (h > open_h || (h == open_h && m >= open_m)) return 0;
  if (h == open_h && m >= open_m - 5) return (open_m - m) * 60 - s;
  return std::nullopt;
}

void MainUiCrossServiceZongHengDaLuHpPane::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root || !root->TextLayout()) return;
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(OtherEventType::PASS_DAY, [this] { OnRecvMainRoleInfo(); });
  Bind(OtherEventType::TIME_DAY, [this] { OnRecvMainRoleInfo(); });
  Bind(CrossServiceEvent::CrossServiceZongHengDaLuBaoXiangDataChange, [this] { OnRecvMainRoleInfo(); });
  // Percentages are kept current outside the siege window too, while the blocks are hidden.
  Bind(CrossServiceEvent::CrossServiceZongHengDaLuHpDataChange, [this] { UpdataPane(); });
  // Every scene of the land war shows the pane afresh, the change baseline with it.
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int scene, int) {
    if (CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene)) SetShow(true);
  });
  const GlobalData& g = Globals().Slot<GlobalData>();
  // The gap is the step from one block's left edge to the next one's, so the row is one block plus
  // one gap wide and this centres it on the screen.
  const double left = g.screen_w / 2 - (kBlockW + kBlockGap) / 2;
  const double y = 150;

  container_ = engine::Layout::Create();
  container_->SetName(kName);
  container_->SetContentSize({kBlockW + kBlockGap, kBlockH});
  container_->SetPosition(left, y);
  container_->SetVisible(false);
  root->TextLayout()->AddChild(container_, 999);
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    Block& b = blocks_[i];
    b.node = engine::Layout::Create();
    b.node->SetName("zhdl_hp_block" + n);
    b.node->SetContentSize({kBlockW, kBlockH});
    b.node->SetPosition(i * kBlockGap, 0);
    container_->AddChild(b.node);
    auto bg = engine::ImageView::Create(ResPath::GetMainui("zhdl_bg"));
    bg->SetName("zhdl_hp_bg" + n);
    bg->SetScale9Enabled(true);
    bg->SetContentSize({kBlockW, kBlockH});
    bg->SetAnchorPoint({0, 0});
    bg->SetTouchEnabled(true);
    bg->AddClickEventListener([this, i](engine::Node*) { OnClickBtn(i + 1); });
    b.node->AddChild(bg, 0);
    auto pic = Centred<engine::ImageView>(ResPath::GetMainui("zhdl_pic_" + n));
    pic->SetName("zhdl_hp_pic" + n);
    pic->SetContentSize({40, 40});
    pic->SetPosition(24, 30);
    b.node->AddChild(pic, 1);
    auto word = Centred<engine::ImageView>(ResPath::GetMainui("zhdl_word_" + n));
    word->SetName("zhdl_hp_word" + n);
    word->SetContentSize({60, 20});
    word->SetPosition(95, 46);
    b.node->AddChild(word, 1);
    auto frame = Centred<engine::ImageView>(ResPath::GetMainui("prog_1"));
    frame->SetName("zhdl_hp_frame" + n);
    frame->SetContentSize({100, 18});
    frame->SetPosition(100, 20);
    b.node->AddChild(frame, 1);
    b.bar = engine::LoadingBar::Create(ResPath::GetMainui("prog_1_progress"), 0);
    b.bar->SetName("zhdl_hp_bar" + n);
    b.bar->SetContentSize({96, 14});
    b.bar->SetAnchorPoint({0.5, 0.5});
    b.bar->SetPosition(100, 20);
    b.node->AddChild(b.bar, 2);
    b.text = engine::Text::Create("", 20);
    b.text->SetName("zhdl_hp_text" + n);
    b.text->SetAnchorPoint({0.5, 0.5});
    b.text->SetTextColor({0xff, 0xff, 0xff});
    b.text->SetPosition(100, 20);
    b.node->AddChild(b.text, 3);
    b.effect = engine::AnimSprite::Create();
    b.effect->SetName("zhdl_hp_effect" + n);
    b.effect->SetPosition(kBlockW / 2, kBlockH / 2);
    b.node->AddChild(b.effect, 4);
    // A block stays hidden until a tick finds the siege window open.
    b.node->SetVisible(false);
  }

  chest_layout_ = MainuiMultiLayout::CreateMultiLayout(left - 150, y, {0, 0}, {60, 60}, root, 0);
  chest_layout_->SetName("zhdl_chest_layout");
  chest_ = std::make_unique<MainUiIcon>(60, 60);
  chest_->Create(chest_layout_.get());
  chest_->SetName("zhdl_chest_icon");
  const std::string tip = std::to_string(kChestTip);
  chest_->SetBgFramePath(ResPath::GetMainui("icon_bg"));
  chest_->SetIconPath(ResPath::GetMainui("icon_" + tip + "_img"));
  chest_->SetBottomPath(ResPath::GetMainui("icon_" + tip + "_word"));
  chest_->AddClickEventListener([this](MainUiIcon*) { ClickTipIconHandler(); });
  chest_->SetVisible(false);
}

void MainUiCrossServiceZongHengDaLuHpPane::DeleteMe() {
  // Ticks call into this pane and its chest, so the timer goes first; the chest is then deleted
  // before the layout it was created in.
  timer_.Cancel();
  for (Block& b : blocks_)
    if (b.effect) b.effect->Stop();
  if (chest_) chest_->DeleteMe();
  chest_.reset();
  if (chest_layout_) chest_layout_->removeFromParent();
  chest_layout_.reset();
  if (container_) container_->RemoveFromParent();
  container_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainUiCrossServiceZongHengDaLuHpPane::SetShow(bool visible) {
  // Zero stands for no value yet; it has to be set before UpdataPane, or the first percentages of
  // a new scene could count as changes and play the effect.
  hp_ = {0, 0};
  if (container_) container_->SetVisible(visible);
  UpdataPane();
  OnRecvMainRoleInfo();
}

void MainUiCrossServiceZongHengDaLuHpPane::SetBlock(int index, int percent) {
  Block& b = blocks_[index];
  // One test covers the bar and the effect as well, since Init makes the three in one pass.
  if (!b.text) return;
  b.text->SetString(std::to_string(percent) + "%");
  b.bar->SetPercent(percent);
  // The first value after a reset becomes the baseline silently: 0 to 80 plays nothing, 80 to 75
  // plays the effect, 75 to 75 does nothing.
  if (hp_[index] == 0) {
    hp_[index] = percent;
    return;
  }
  if (hp_[index] == percent) return;
  hp_[index] = percent;
  // Counts the change even when no animation path is found below.
  ++effect_plays_[index];
  const AnimPath path = ResPath::GetEffectUiAnimPath(kChangeEffect);
  if (!path.empty()) b.effect->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
}

void MainUiCrossServiceZongHengDaLuHpPane::UpdataPane() {
  if (!container_) return;
  // The maximum HP comes from the two monsters named by the camp's floor; without a floor,
  // HpPercent is handed no maximum.
  const std::optional<zhdl_cfg::Floor> floor = zhdl_cfg::FloorOf(zhdl_cfg::PlayerCamp());
  const ZongHengDaLuGateHp hp = CrossServiceZongHengDaLuData::Instance
                                    ? CrossServiceZongHengDaLuData::Instance->GetHpInfoData()
                                    : ZongHengDaLuGateHp{};
  SetBlock(0, zhdl_cfg::HpPercent(hp.cityGateHp, floor ? zhdl_cfg::MonsterMaxHp(floor->gateBossId) : std::nullopt));
  SetBlock(1, zhdl_cfg::HpPercent(hp.generalHp, floor ? zhdl_cfg::MonsterMaxHp(floor->generalId) : std::nullopt));
}

void MainUiCrossServiceZongHengDaLuHpPane::OnRecvMainRoleInfo() {
  if (CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(CurrentScene())) {
    // Several events land here, so the test keeps a second timer from starting. The direct call
    // fills the pane without waiting for the first tick.
    if (!timer_.Active()) {
      timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
      FlushTime();
    }
    return;
  }
  timer_.Cancel();
  if (chest_) chest_->SetVisible(false);
}

void MainUiCrossServiceZongHengDaLuHpPane::FlushTime() { FlushTimeAt(TimeCtrl::ServerNowSeconds()); }

void MainUiCrossServiceZongHengDaLuHpPane::FlushTimeAt(std::int64_t server_seconds) {
  if (!chest_) return;
  const TimeCtrl::ClockTime c = TimeCtrl::ClockOf(server_seconds);
  const std::optional<zhdl_cfg::Treasure> t = zhdl_cfg::TreasureCfg();
  const std::optional<int> left =
      t ? ChestCountdown(c.hour, c.minute, c.second, t->openHour, t->openMinute) : std::nullopt;
  if (!left) {
    chest_->SetVisible(false);
    chest_->RemoveIconEffect();
  } else {
    // Shown first and hidden again below if the time has come but the chest's state isn't 1, so
    // this order matters.
    SetBaoXiangShow(true);
    // Restarted on each tick, as the siege highlight of the left pane is.
    chest_->PlayIconEffect(MainUiIconbar::icon_effecId, std::nullopt, -1, 0.74);
    std::string text;
    COLOR3B colour = COLOR3B::RED;
    if (*left > 0) {
      text = TimeUtil::FormatSecond2Str(*left, 1);
    } else if (CrossServiceZongHengDaLuData::Instance &&
               CrossServiceZongHengDaLuData::Instance->GetBaoXiangInfoData().state == 1) {
      text = Language::Text("Activity", "Opened");
      colour = COLOR3B::BRIGHT_GREEN;
    } else {
      chest_->SetVisible(false);
    }
    // Text and colour are set only when the text changes; the colour can go along because red
    // belongs to the countdown and green to the opened text.
    if (text != chest_text_) {
      chest_text_ = text;
      chest_->SetBottomContent(text);
      chest_->SetBottomContentColor(colour);
    }
  }
  // Without a siege window in the table this stays false, which hides both blocks.
  bool siege = false;
  if (const std::optional<std::array<int, 4>> w = zhdl_cfg::SiegeWindow())
    siege = CrossServiceZongHengDaLuData::InTimeWindow((*w)[0], (*w)[1], (*w)[2], (*w)[3], c.hour, c.minute);
  for (Block& b : blocks_)
    if (b.node && b.node->IsVisible() != siege) b.node->SetVisible(siege);
}

void MainUiCrossServiceZongHengDaLuHpPane::SetBaoXiangShow(bool visible) {
  if (!chest_) return;
  // A request to show counts only where IsShowBaoXiang allows the scene; a request to hide goes
  // through.
  chest_->SetVisible(CrossServiceZongHengDaLuCtrl::IsShowBaoXiang(CurrentScene()) ? visible : false);
}

void MainUiCrossServiceZongHengDaLuHpPane::ClickTipIconHandler() {
  const ZongHengDaLuBaoXiang box = CrossServiceZongHengDaLuData::Instance
                                       ? CrossServiceZongHengDaLuData::Instance->GetBaoXiangInfoData()
                                       : ZongHengDaLuBaoXiang{};
  const std::optional<zhdl_cfg::Treasure> t = zhdl_cfg::TreasureCfg();
  // A chest position counts only when both coordinates are above 0, so (0, 12) brings the message
  // instead of a walk.
  if (box.x <= 0 || box.y <= 0 || !t) {
    SysMsgCtrl::Float(Language::Text("ZongHengDalu", "BoxText"));
    return;
  }
  MainRole* role = TheMainRole();
  if (!role) return;
  role->SetIsAutoFight(false);
  role->LeaveFor(t->sceneId, box.x, box.y, MoveEndType::CollectById, t->monsterId);
}

// Both blocks lead to the same place, the back point of the camp's floor, so the block number
// isn't used.
void MainUiCrossServiceZongHengDaLuHpPane::OnClickBtn(int /*block*/) {
  const std::optional<zhdl_cfg::Floor> floor = zhdl_cfg::FloorOf(zhdl_cfg::PlayerCamp());
  MainRole* role = TheMainRole();
  if (!floor || !role) return;
  role->SetIsAutoFight(false);
  role->LeaveFor(floor->sceneId, floor->backX, floor->backY);
}

// Blocks are numbered from 1 here, so 2 reads blocks_[1]; 0 and 3 give false, as does a block Init
// hasn't made yet.
bool MainUiCrossServiceZongHengDaLuHpPane::IsBlockShown(int block) const {
  return block >= 1 && block <= 2 && blocks_[block - 1].node && blocks_[block - 1].node->IsVisible();
}

std::string MainUiCrossServiceZongHengDaLuHpPane::GetPercentText(int block) const {
  return block >= 1 && block <= 2 && blocks_[block - 1].text ? blocks_[block - 1].text->GetString() : "";
}
