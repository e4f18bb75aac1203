/*
 * Runs the trial's windows outside the dungeon, drawing from GradeTestData and sending the
 * player's choices through GradeTestCtrl. The entry and sweep windows replace each other by
 * closing before opening the other by name. A sweep row's press passes through the shared
 * confirmation before its request is sent. Windows wire their buttons on the first load only,
 * while the entry and result windows redraw their values in OnFlush, which ShowIndexCallBack
 * triggers.
 */
#include "game/grade_test/grade_test_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/grade_test/grade_test_ctrl.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/vip/vip_data.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {
// The VIP bonus to the day's entries asks privilege 2 of kind 5.
constexpr int kVipPrivilege = 2;
constexpr int kVipKind = 5;

GradeTestData* Data() { return GradeTestData::Instance; }

void PlayWindowSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void OpenByName(std::string_view view) {
  if (ViewManager::Instance) ViewManager::Instance->Open(view);
}

// Type 0 means a bag item, looked up by id; any other type is money, and the id is ignored. When
// the role or bag data does not exist the amount is 0, so a positive price shows as not covered.
std::int64_t AmountHeld(const ServerConsume& c) {
  if (c.type != 0) return RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(c.type) : 0;
  return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(c.id) : 0;
}

// Copies just the fields needed to turn a consume into an item through AwardToItem; the rest keep
// their defaults.
AwardRecord AsAward(const ServerConsume& c) {
  AwardRecord r;
  r.type = c.type;
  r.id = c.id;
  r.count = c.count;
  return r;
}

std::string ItemName(const ItemDataWrapper& item) { return item.stdItem ? item.stdItem->name : std::string(); }

// The separator goes between parts only, so one part comes back unchanged and an empty list gives
// an empty string.
std::string Join(const std::vector<std::string>& parts, std::string_view with) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += with;
    out += parts[i];
  }
  return out;
}
}  // namespace

// ---- the entry window ----

GradeTestView::GradeTestView() : XuiBaseView(ViewName::GradeTestView) {
  is_any_click_close = true;
  texture_path_list = {"res/xui/shilian.png"};
  config_tab = {XuiConfigEntry{"personal_shilian_ui_cfg", 1, {0}}};
}

int GradeTestView::ShownChallengeTimes() {
  const int left = Data() ? Data()->GetChallengeTimes() : 0;
  // Entries left may be below 0 and still offset the bonus: -1 left with a bonus of 2 shows 1.
  // Clamping the first number to 0 would show 2 instead.
  return SaturatingInt(SaturatingAdd(left, VipData::GetPrivellegeAddCount(kVipPrivilege, kVipKind)));
}

void GradeTestView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads return here, so listeners are not added a second time.
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_enter"), [](engine::Node*) {
    if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendEnterMapReq();
  });
  XUI::AddClickEventListener(GetNode("btn_quick"), [this](engine::Node*) {
    // After Close the handler uses only a free function and a constant, so it does not depend on
    // this window any more.
    Close();
    OpenByName(ViewName::GradeTestSweepView);
  });
  if (engine::Node* explain = GetNode("btn_explain")) explain->SetVisible(false);
}

void GradeTestView::OpenCallBack() {
  PlayWindowSound();
  // Asks for data on each opening. The flush from ShowIndexCallBack does not wait for the answer
  // and draws the count held at that moment.
  if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendGradeTestDataReq();
}

void GradeTestView::ShowIndexCallBack(int tab) { Flush(tab); }

void GradeTestView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  if (auto* content = GetNode<engine::RichText>("content"))
    RichTextUtil::ParseRichText(content,
                                FormatText(Language::Text("GradeTest", "ChallengeCount"), ShownChallengeTimes()), 22);
}

// ---- a sweep row ----

std::vector<std::string> SweepItemRender::CostSegments(const std::vector<ServerConsume>& consumes) {
  std::vector<std::string> out;
  out.reserve(consumes.size());
  for (const ServerConsume& c : consumes) {
    const ItemDataWrapper item = ItemData::AwardToItem(AsAward(c));
    // Holding exactly the price is enough: a price of 10 is green with 10 held and red with 9.
    const char* colour = c.count <= AmountHeld(c) ? "00ff00" : "ff0000";
    // The colour is joined into the pattern first, then name and count are filled in. An item
    // named "Ticket" with count 3, covered by the bag, becomes "{color;00ff00;Ticket X3}", which
    // the rich text parser reads as a coloured run.
    out.push_back(FormatText(std::string("{color;") + colour + ";%s X%d}", ItemName(item), c.count));
  }
  return out;
}

void SweepItemRender::ConfirmSweep(const GradeTestSweepEntry& entry) {
  GradeTestData* data = Data();
  Alert* alert = data ? data->GetAlertWnd() : nullptr;
  if (!alert || !entry.row) return;
  // The action keeps its own copy of the index, because the answer can come after the entry
  // reference has ended.
  const int index = entry.index;
  // Sends the sweep request first, then closes the entry window by name.
  auto sweep = [index] {
    if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendGradeTestSweepReq(index);
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::GradeTestView);
  };
  alert->AskUnlessTicked(
      FormatText(Language::Text("GradeTest", "SweepAlert"), Join(CostSegments(entry.row->sweepConsume), "、")), sweep);
}

void SweepItemRender::CreateChild() {
  // The layout must be built before FindNode can reach the button.
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("btn"), [this](engine::Node*) {
    // The entry is read at the press, not when the listener is added, so the index sent belongs to
    // the data the row holds then.
    if (const GradeTestSweepEntry* entry = GetDataAs<GradeTestSweepEntry>()) ConfirmSweep(*entry);
  });
}

void SweepItemRender::OnFlush() {
  const GradeTestSweepEntry* entry = GetDataAs<GradeTestSweepEntry>();
  if (!entry || !entry->row) return;
  SetName("sweep_item_" + std::to_string(entry->index));
  if (auto* title = FindNode<engine::Text>("txt_sweep_title"))
    title->SetString(Language::Get("GradeTest", "SweepTitle", entry->index).value_or(""));
  if (auto* cost = FindNode<engine::RichText>("cost")) {
    std::string text;
    // Here each segment ends its own line, while ConfirmSweep joins the same segments into one
    // sentence.
    for (const std::string& seg : CostSegments(entry->row->sweepConsume)) text += seg + "\n";
    RichTextUtil::ParseRichText(cost, text, 20);
  }
  // The cell is built at the first flush that has an award; later flushes leave it alone, so no
  // second cell is added to the holder.
  if (!award_ && !entry->row->sweepAwards.empty()) {
    const ServerAward& first = entry->row->sweepAwards.front();
    AwardRecord a;
    a.type = first.type;
    a.id = first.id;
    a.count = first.count;
    a.bind = first.bind;
    award_ = engine::MakeRef<BaseCell>();
    award_->Build();
    award_->SetName("sweep_award_" + std::to_string(entry->index));
    award_->SetData(ItemData::AwardToItem(a));
    if (engine::Node* holder = FindNode("layout_sweep_award")) holder->AddChild(award_, 5);
  }
}

// ---- the sweep window ----

GradeTestSweepView::GradeTestSweepView() : XuiBaseView(ViewName::GradeTestSweepView) {
  is_modal = true;
  texture_path_list = {"res/xui/shilian.png"};
  config_tab = {XuiConfigEntry{"personal_shilian_ui_cfg", 3, {0}}};
}

void GradeTestSweepView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_return"), [this](engine::Node*) {
    Close();
    OpenByName(ViewName::GradeTestView);
  });
  list_ = MakeLayoutList<SweepItemRender>(*this, GetNode("layout_sweep"), "ph_sweep_list", "ph_sweep_item",
                                          {.name = "sweep_list", .interval = 5, .margin = 3, .z = 10});
  if (!list_) return;
  // Rows are set once per first load, before the jump, so that the list has content when it moves
  // to its top.
  if (Data()) list_->SetDataList(Data()->GetSweepCost());
  list_->JumpToTop();
}

void GradeTestSweepView::OpenCallBack() { PlayWindowSound(); }

// The list goes with the window's nodes; GetList returns null until the next load makes a new one.
void GradeTestSweepView::ReleaseCallBack() { list_.reset(); }

// ---- the result window ----

GradeTestResultView::GradeTestResultView() : XuiBaseView(ViewName::GradeTestResultView) {
  is_modal = true;
  texture_path_list = {"res/xui/shilian.png"};
  config_tab = {XuiConfigEntry{"personal_shilian_ui_cfg", 2, {0}}};
}

void GradeTestResultView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_get"), [this](engine::Node*) { OnClickGet(); });
  XUI::AddClickEventListener(GetNode("btn_get_double"), [this](engine::Node*) { OnClickGetDouble(); });
  if (auto* cost = GetNode<engine::Text>("recv_cost")) {
    const std::optional<ServerConsume> price = Data() ? Data()->GetMultPrice() : std::nullopt;
    // Without a price row the label is blanked, so no layout text remains in it.
    cost->SetString(price ? FormatText(Language::Text("GradeTest", "RecvCost"), price->count,
                                       ShopData::GetMoneyTypeName(price->type))
                          : std::string());
  }
}

void GradeTestResultView::OpenCallBack() { PlayWindowSound(); }

void GradeTestResultView::ShowIndexCallBack(int tab) { Flush(tab); }

void GradeTestResultView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  GradeTestData* data = Data();
  if (!data) return;
  if (auto* score = GetNode<engine::ImageView>("img_score"))
    score->LoadTexture(ResPath::GetShilian("img_" + std::to_string(data->GetResultScore())));
  const int item_id = data->GetCfg().AwardItemId;
  // The first flush creates the cell in its placeholder; later ones only replace the item and
  // count in it. With neither a cell nor a placeholder no award is drawn.
  if (award_) {
    ItemDataWrapper item;
    item.item_id = item_id;
    item.num = data->GetAwardCount();
    award_->SetData(item);
  } else if (std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_award_img")) {
    award_ = CommonDataManager::CreateSimpleCell(*ph, GetNode("layout_result"), item_id, data->GetAwardCount());
    award_->SetName("grade_test_award");
  }
}

void GradeTestResultView::OnClickGet() {
  // 0 asks for the plain claim and 1, in OnClickGetDouble, for the multiplied one.
  if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendMultGetReq(0);
  Close();
}

void GradeTestResultView::OnClickGetDouble() {
  // The request goes out whatever the gold. With a price of 100 the window closes at 100 gold and
  // stays open at 99; a missing price counts as 0.
  if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendMultGetReq(1);
  const std::optional<ServerConsume> price = Data() ? Data()->GetMultPrice() : std::nullopt;
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  // Short of the price the server refuses, and the plain claim stays offered.
  if (gold >= (price ? price->count : 0)) Close();
}

// Dropping the cell makes the next OnFlush create one under the newly loaded nodes instead of
// updating the old one.
void GradeTestResultView::ReleaseCallBack() { award_.reset(); }
