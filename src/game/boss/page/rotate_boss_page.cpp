/*
 * Runs a wheel whose result comes from the server and is only played out here. A click sends a
 * request; the data event then leads either to a spin towards the chosen sector or straight to a
 * redraw, and the result is drawn when the spin ends. A one-second timer keeps the count-down
 * current and asks for new data once it has run out. BossData holds the chosen index, counted from
 * 1, with 0 or less meaning that no boss is called.
 */
#include "game/boss/page/rotate_boss_page.h"

#include "engine/action.h"
#include "engine/file_system.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/name_text.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/other_event_type.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
ItemDataWrapper Shown(const BossData::RotateBossEntry& e, int num) {
  ItemDataWrapper item;
  item.is_bind = 0;
  item.item_id = e.itemshow;
  item.num = num;
  return item;
}

// Takes the 1-based sector number used by the server data and the node names. Null stands for both
// no choice (0) and a number past the list, so callers need a single test.
const BossData::RotateBossEntry* Entry(int i) {
  if (!BossData::Instance) return nullptr;
  const auto& list = BossData::Instance->GetRotateBossList();
  if (i < 1 || i > static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(i - 1)];
}
}  // namespace

RotateBossPage::~RotateBossPage() { DeleteMe(); }

double RotateBossPage::SpinAngle(int p) {
  const int k = engine::Random::Int(5, 8);
  const int j = engine::Random::Int(-80, 80);
  return (p - 1) * kSectorAngle + 360.0 * k + j * 0.2;
}

void RotateBossPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  SetStaticInfo();
  if (engine::Node* point = view_->GetNode("img_rboss_point")) point->SetAnchorPoint({0.5, 0.39});
  // skip_ is not reset by DeleteMe, so the tick has to be brought in line with it when the page is
  // built again.
  if (engine::Node* hook = view_->GetNode("img_rboss_hook")) hook->SetVisible(skip_);
  if (engine::Node* call = view_->GetNode("rich_now_call")) call->SetAnchorPoint({0.5, 0.5});
  if (engine::Node* enter = view_->GetNode("btn_rboss_enter")) enter->SetVisible(false);
  XUI::AddClickEventListener(view_->GetNode("btn_rboss_rotate"), [this](engine::Node*) { OnStartTurnClick(); });
  XUI::AddClickEventListener(view_->GetNode("layout_cancel_animate"), [this](engine::Node*) { OnSkipClick(); });
  evt_ = ScopedBinding(GlobalEventSystem::Bind(OtherEventType::ROTATE_BOSS_DATA_BACK, [this] { OnDataChange(); }));
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1);
  // Fills in the count-down at once instead of leaving it blank until the first tick.
  FlushRemainTime();
}

void RotateBossPage::SetStaticInfo() {
  if (auto* rules = view_->GetNode<engine::RichText>("rich_rboss_interp"))
    RichTextUtil::ParseRichText(rules, Language::Text("Boss", "RotateBossInterp"), 20, COLOR3B::WHITE);
  // The conditional yields a temporary vector, which the const reference keeps alive to the end of
  // the function.
  const auto& list =
      BossData::Instance ? BossData::Instance->GetRotateBossList() : std::vector<BossData::RotateBossEntry>{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string name = "ph_rboss_h_" + std::to_string(i + 1);
    engine::Node* ph = view_->GetNode(name);
    // An entry without a placeholder is left out, so cells_ can be shorter than the list and its
    // positions need not match sector numbers.
    if (!ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("rboss_cell_" + std::to_string(i + 1));
    cell->SetData(Shown(list[i], list[i].count));
    ph->AddChild(cell, 1);
    cells_.push_back(std::move(cell));
  }
  if (engine::Node* ph = view_->GetNode("ph_rboss_cell")) {
    called_cell_ = engine::MakeRef<BaseCell>();
    called_cell_->Build();
    called_cell_->SetName("rboss_called_cell");
    ph->AddChild(called_cell_, 1);
  }
  // Until a result is known, a random sector supplies the head and the shown item. This uses one
  // number of the run's random sequence; if the list has no such entry, both stay as they are.
  const int sector = engine::Random::Int(1, kSectors);
  if (const BossData::RotateBossEntry* e = Entry(sector)) {
    ShowHead(e->boss_icon);
    if (called_cell_) called_cell_->SetData(Shown(*e, e->count));
  }
}

void RotateBossPage::ShowHead(int icon) {
  auto* head = view_ ? view_->GetNode<engine::ImageView>("img_selec_head") : nullptr;
  if (!head) return;
  const std::string path = ResPath::GetBossHead("boss_icon_" + std::to_string(icon));
  engine::FileSystem* fs = engine::FileSystem::Current();
  // Without the picture file the head keeps its present texture.
  if (fs && fs->Exists(path)) head->LoadTexture(path);
}

void RotateBossPage::FlushInfo() {
  if (!view_ || !BossData::Instance) return;
  const int p = BossData::Instance->GetRotateBossSelecIdx();
  std::string text = Language::Text("Boss", "CallContent1");
  if (const BossData::RotateBossEntry* e = Entry(p)) {
    // The name is escaped because the finished text is parsed as rich text, where markup
    // characters in a name would otherwise take effect.
    text = FormatText(Language::Text("Boss", "CallContent2"), RichTextUtil::Escape(DelNumByString(e->boss_name)));
    ShowHead(e->boss_icon);
    // The called boss is shown as a single item, whereas the sectors show the configured count.
    if (called_cell_) called_cell_->SetData(Shown(*e, 1));
  }
  if (auto* call = view_->GetNode<engine::RichText>("rich_now_call"))
    RichTextUtil::ParseRichText(call, text, 20, COLOR3B::WHITE);
  if (auto* word = view_->GetNode<engine::ImageView>("img_word"))
    word->LoadTexture(ResPath::GetBoss(p > 0 ? "word8" : "word9"));
}

void RotateBossPage::FlushRemainTime() {
  if (!view_ || !BossData::Instance) return;
  // The stored value is an end time on the Status::NowTime clock, not a duration: an end of 1000
  // at time 940 leaves 60 seconds.
  const double remaining = BossData::Instance->GetRotateBossCd() - Status::NowTime;
  if (auto* cd = view_->GetNode<engine::Text>("txt_rboss_cd"))
    cd->SetString(FormatText(Language::Text("Boss", "RotateBossRestCnt"), BossData::Instance->GetRotateBossRestCnt(),
                             TimeUtil::FormatSecond2Str(remaining)));
  // After the end time has passed, each tick asks again until data with a later end arrives.
  if (remaining < 0) BossCtrl::ReqRotateBossInfo();
}

void RotateBossPage::OnDataChange() {
  if (BossCtrl::RotateBossDataBackType == 1) {
    // The mark is used up here, so that the next data event, which may be a plain refresh, does
    // not start the same spin again.
    BossCtrl::RotateBossDataBackType = 0;
    const int p = BossData::Instance ? BossData::Instance->GetRotateBossSelecIdx() : 0;
    if (p > 0) {
      // Returns without FlushInfo, which would give away the boss before the pointer stops; the
      // spin calls it at its end.
      RotateToTargetPos(p);
      return;
    }
  }
  FlushInfo();
}

void RotateBossPage::RotateToTargetPos(int p) {
  engine::Node* point = view_ ? view_->GetNode("img_rboss_point") : nullptr;
  auto* btn = view_ ? view_->GetNode<engine::Button>("btn_rboss_rotate") : nullptr;
  if (btn) btn->SetEnabled(false);
  spinning_ = true;
  // Runs as the last step of the sequence. The button is looked up afresh, since DeleteMe may have
  // cleared view_ in the meantime.
  auto done = engine::CallFunc::Create([this] {
    spinning_ = false;
    if (auto* b = view_ ? view_->GetNode<engine::Button>("btn_rboss_rotate") : nullptr) b->SetEnabled(true);
    FlushInfo();
  });
  // With no pointer to turn there is no sequence to run the closing step, so the button, the flag
  // and the result are handled here directly.
  if (!point) {
    spinning_ = false;
    if (btn) btn->SetEnabled(true);
    FlushInfo();
    return;
  }
  // Drops a spin still under way together with its closing step.
  point->StopAllActions();
  if (skip_) {
    // Skipping goes straight to the sector without extra turns or offset, 180 degrees for p = 4,
    // and then waits kSkipWait before the result appears.
    last_target_ = (p - 1) * kSectorAngle;
    point->RunAction(engine::Sequence::Create(
        {engine::RotateTo::Create(kSkipSeconds, *last_target_), engine::DelayTime::Create(kSkipWait), done}));
  } else {
    // The random angle is drawn once and stored, so GetLastTarget reports the angle the action
    // really uses.
    last_target_ = SpinAngle(p);
    point->RunAction(engine::Sequence::Create(
        {engine::Ease::Create(engine::EaseKind::ExponentialOut, engine::RotateTo::Create(kSpinSeconds, *last_target_)),
         done}));
  }
}

void RotateBossPage::OnStartTurnClick() {
  if (spinning_ || !BossData::Instance) return;
  // While a boss is called no new turn is requested.
  if (BossData::Instance->GetRotateBossSelecIdx() > 0) return;
  if (!skip_) {
    BossCtrl::ReqRotateBossRotate();
    return;
  }
  // A skipped spin is over quickly, so this mode has its own limit. A click at time 100 sets
  // throttle_ to 101; one at exactly 101 is still refused and a later one passes.
  if (Status::NowTime <= throttle_) return;
  BossCtrl::ReqRotateBossRotate();
  throttle_ = Status::NowTime + 1;
}

void RotateBossPage::OnSkipClick() {
  // Takes effect with the next spin; one already running keeps the way it was started.
  skip_ = !skip_;
  if (engine::Node* hook = view_ ? view_->GetNode("img_rboss_hook") : nullptr) hook->SetVisible(skip_);
}

// Draws nothing itself: the request's answer reaches the page through OnDataChange, and the
// parameters are not used.
void RotateBossPage::UpdateData(const nlohmann::json& /*param_t*/) { BossCtrl::ReqRotateBossInfo(); }

void RotateBossPage::DeleteMe() {
  evt_ = ScopedBinding();
  timer_.Cancel();
  // The cells hang on placeholders of the view, which would go on holding them if only the
  // references here were dropped.
  for (auto& c : cells_)
    if (c) c->RemoveFromParent();
  cells_.clear();
  if (called_cell_) called_cell_->RemoveFromParent();
  called_cell_ = nullptr;
  throttle_ = 0;
  spinning_ = false;
  view_ = nullptr;
}
