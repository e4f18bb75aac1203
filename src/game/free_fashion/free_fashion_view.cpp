/*
 * Builds and fills a tabbed window with several free fashion pages and one direct-buy page.
 * LoadCallBack makes the widgets once; after that tab clicks, flushes and the data-change event
 * all end in UpdatePanel, which reads the tables and the server's records again and hands over to
 * FillFreePage or FillDirectPage. The 1-based pageIndex ties these together: it picks the tab's
 * table row and its record, and a value past the free table means the direct page. Claim clicks
 * send a request and leave the redraw to the data event. ReleaseCallBack takes down what
 * LoadCallBack built, including the event binding and the timer, which both capture this.
 */
#include "game/free_fashion/free_fashion_view.h"

#include <utility>

#include "audio/audio_manager.h"
#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_pay.h"
#include "game/common/digit_set.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/events/welfare_event_type.h"
#include "game/free_fashion/free_fashion_ctrl.h"
#include "game/free_fashion/free_fashion_data.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "game/role/role_display.h"
#include "game/role/try_on_fashion.h"
#include "game/role/wardrobe_show.h"
#include "runtime/saturating.h"

namespace {
using node_util::Show;

using node_util::SetText;

// The award type under which FillDirectPage lists the diamonds of the purchase.
constexpr int kDiamondsType = 10;
// Type and id tried on when a free row names no model of its own.
constexpr int kDefaultModelType = 3;
constexpr int kDefaultModelId = 7;
// Negative, so neighbouring digit images overlap by 4 units.
constexpr double kDigitSpace = -4;

// Null while there is no instance; the fill methods then work with state 0 and an empty record
// list.
FreeFashionData* Data() { return FreeFashionData::Instance; }

// Without a GameVoManager the preview gets default attributes instead of the player's.
RoleDisplay::RoleVo OwnRole() {
  if (!GameVoManager::Instance) return {};
  return GameVoManager::Instance->GetMainRoleVo().attrs;
}

// Pads to two digits: 5 gives "05", 12 gives "12". It expects n of 0 or more, which SplitTime
// ensures by handling negative times first.
std::string Two(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

// ---- the digit bar ----

void FashionDigitBar::SetDigits(const std::string& digits) {
  // The count-down sets all four bars every second while most of their texts stay the same, so an
  // unchanged bar keeps its images. There is one child per character, which is why the child count
  // can be compared with the text length.
  if (digits == digits_ && GetChildrenCount() == digits.size()) return;
  digits_ = digits;
  RemoveAllChildren();
  double x = 0;
  std::vector<engine::RefPtr<engine::ImageView>> images;
  for (char c : digits) {
    // Each character names its own image, so '7' loads prefix + "7.png"; the text may hold just
    // characters that have such an image.
    auto img = engine::ImageView::Create(prefix_ + std::string(1, c) + ".png");
    img->SetAnchorPoint({0, 0.5});
    images.push_back(img);
  }
  // Right-aligned: the last digit ends at the node's origin.
  for (auto it = images.rbegin(); it != images.rend(); ++it) {
    // Walks from the last digit to the left. Two images 20 wide with a space of -4: the last is
    // placed at -20, x goes to -16, the first is placed at -36, so the bar spans -36 to 0 with 4
    // units shared.
    const double w = (*it)->GetContentSize().width;
    x -= w;
    (*it)->SetPosition(x, 0);
    x -= space_;
  }
  for (const auto& img : images) AddChild(img);
}

// ---- the window ----

FreeFashionView::FreeFashionView() : XuiBaseView(ViewName::FreeFashionView) {
  is_modal = true;
  SetTitlePath(ResPath::GetFreeFashionPath("title"));
  texture_path_list = {"res/xui/free_fashion.png", "res/xui/explore.png", "res/xui/pet_gift.png",
                       "res/xui/welfare.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 9, {0}}, XuiConfigEntry{"free_fashion_ui_cfg", 1, {0}},
                XuiConfigEntry{"free_fashion_ui_cfg", 3, {0}}, XuiConfigEntry{"common_ui_cfg", 10, {0}},
                XuiConfigEntry{"free_fashion_ui_cfg", 2, {0}}};
}

FreeFashionView::~FreeFashionView() = default;

// Example: 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, giving {"1", "02", "03",
// "04"}. The remainder is taken before each division, so a part never includes the larger units.
std::array<std::string, 4> FreeFashionView::SplitTime(std::int64_t seconds) {
  if (seconds <= 0) return {"0", "00", "00", "00"};
  return {std::to_string(seconds / 86400), Two(seconds % 86400 / 3600), Two(seconds % 3600 / 60), Two(seconds % 60)};
}

// The rows repeat the same child names, so a part is looked up inside its own row's layout. Null
// when the row or the part is not there.
engine::Node* FreeFashionView::CondPart(int row, const char* name) {
  engine::Node* layout = GetNode("layout_cond_" + std::to_string(row));
  return layout ? layout->GetChildByName(name) : nullptr;
}

void FreeFashionView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A second pass would build the widgets again and overwrite data_evt_, leaving the first handler
  // bound with no handle to remove it.
  if (loaded_times > 1) return;
  // The free page.
  if (std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_award_cell")) {
    award_cell_ = engine::MakeRef<BaseCell>();
    award_cell_->Build();
    award_cell_->SetName("free_fashion_award");
    award_cell_->SetPosition(ph->x, ph->y);
    if (engine::Node* page = GetNode("layout_free_fashion")) page->AddChild(award_cell_, 5);
  }
  // The row number is captured by value; the page is read at click time, so one listener per row
  // serves all the free tabs.
  for (int i = 1; i <= kCondRows; ++i)
    XUI::AddClickEventListener(CondPart(i, "btn_go"), [this, i](engine::Node*) { ClickBtnGo(i); });
  XUI::AddClickEventListener(GetNode("btn_get"), [this](engine::Node*) { ClickBtnGet(); });
  if (engine::Node* container = GetNode("role_show_container")) {
    // The x from the layout is kept because FillFreePage moves this container. Computing each move
    // from this value stops repeated shifts from adding up.
    preview_x_ = container->GetPosition().x;
    const engine::Size size = container->GetContentSize();
    free_display_ = std::make_unique<RoleDisplay>(container, engine::Vec2{size.width / 2, size.height / 4});
    // Shares the container with the role display; FillFreePage shows one of the two and hides the
    // other.
    weapon_sprite_ = engine::AnimSprite::Create();
    weapon_sprite_->SetName("free_fashion_weapon");
    weapon_sprite_->SetPosition(size.width / 2, size.height / 2);
    weapon_sprite_->SetVisible(false);
    container->AddChild(weapon_sprite_, 10);
  }
  // The direct page.
  if (engine::Node* show = GetNode("direct_role_show")) {
    const engine::Size size = show->GetContentSize();
    direct_display_ = std::make_unique<RoleDisplay>(show, engine::Vec2{size.width / 2, size.height / 4});
  }
  engine::Node* direct = GetNode("layout_direct_fashion");
  // A cell is made even when its placeholder or the page is missing, because FillDirectPage uses
  // every entry of direct_cells_ without a null check.
  for (int i = 1; i <= kDirectCells; ++i) {
    std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_direct_cell_" + std::to_string(i));
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("free_fashion_direct_cell_" + std::to_string(i));
    if (ph) cell->SetPosition(ph->x, ph->y);
    cell->SetVisible(false);
    if (direct) direct->AddChild(cell, 5);
    direct_cells_[static_cast<std::size_t>(i - 1)] = std::move(cell);
  }
  // Each bar ends at its placeholder's point, on the node that holds the placeholder.
  auto make_bar = [this](const char* ph_name, const char* host, const std::string& prefix, const char* name) {
    // The bar is returned even if it could not be attached, so its owner can still set digits on
    // it.
    engine::RefPtr<FashionDigitBar> bar = engine::MakeRef<FashionDigitBar>(prefix, kDigitSpace);
    bar->SetName(name);
    bar->SetDigits("0");
    std::optional<XuiPlaceholder> ph = GetPlaceholder(ph_name);
    engine::Node* parent = GetNode(host);
    if (ph && parent) {
      bar->SetPosition(ph->x, ph->y);
      parent->AddChild(bar, 20);
    }
    return bar;
  };
  price_bar_ =
      make_bar("ph_price", "layout_btn_buy", DigitSetPrefix(ResPath::GetPetGift("gift_num_")), "free_fashion_price");
  // The order must match SplitTime's result: days, hours, minutes, seconds. ShowTime pairs the two
  // by index.
  const char* time_phs[] = {"ph_day", "ph_hour", "ph_min", "ph_sec"};
  const char* time_names[] = {"free_fashion_days", "free_fashion_hours", "free_fashion_minutes",
                              "free_fashion_seconds"};
  for (std::size_t i = 0; i < time_bars_.size(); ++i)
    time_bars_[i] = make_bar(time_phs[i], "layout_time", DigitSetPrefix(ResPath::GetWelfare("dayNum_")), time_names[i]);
  XUI::AddClickEventListener(GetNode("layout_btn_buy"), [this](engine::Node*) { ClickDirectBtnBuy(); });
  XUI::AddClickEventListener(GetNode("layout_btn_get"), [this](engine::Node*) { ClickDirectBtnGet(); });
  // The tabs.
  if (engine::Node* pane = GetNode("tabbar_pane")) {
    // The tabs come after the widgets of both pages because their callback leads straight to
    // UpdatePanel, which fills those widgets.
    tabbar_ = std::make_unique<TabbarTwo>();
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_12_normal");
    tabbar_->Create(
        pane, 0, 0, [this](int tab) { SelectTab(tab); }, ViewTabbar::Titles("FreeFashion", "TabGroup", kTabs), style);
    if (tabbar_->GetView()) tabbar_->GetView()->SetName("free_fashion_tabbar");
    tabbar_->SelectIndex(1);
  }
  // Redraws the open page when the records change, for instance after a claim.
  data_evt_ = GlobalEventSystem::Bind(WelfareEventType::FREE_FASHION_DATA_CHANGE, [this] { UpdatePanel(); });
  Show(GetNode("frame_window"), false);
}

void FreeFashionView::SelectTab(int tab) {
  // Set before the update, which chooses the page by it.
  pageIndex = tab;
  UpdatePanel();
}

// The tab passed here does not choose the page: OnFlush ignores it and pageIndex decides.
void FreeFashionView::ShowIndexCallBack(int tab) { Flush(tab); }

void FreeFashionView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { UpdatePanel(); }

void FreeFashionView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void FreeFashionView::UpdatePanel() {
  // This method is public and may be called before the nodes exist.
  if (!IsLoaded()) return;
  // With four rows in the free table, pages 1 to 4 are free and page 5 is the direct one.
  const bool free_page = pageIndex <= static_cast<int>(GetFashionGiftConfig().FashionAward.size());
  Show(GetNode("layout_free_fashion"), free_page);
  Show(GetNode("role_show_container"), free_page);
  Show(GetNode("layout_direct_fashion"), !free_page);
  // All tabs get their reminder whichever page is open. Record k belongs to tab k + 1, and the
  // loop stops before the last tab, which follows the direct purchase award instead; surplus
  // records are skipped.
  if (tabbar_ && Data()) {
    const std::vector<FreeFashionRecord>& records = Data()->GetFreeFashionData();
    for (std::size_t k = 0; k < records.size() && k + 1 < static_cast<std::size_t>(kTabs); ++k)
      tabbar_->SetRemindByIndex(static_cast<int>(k) + 1, records[k].state == 1);
    tabbar_->SetRemindByIndex(kTabs, Data()->GetDirectFashionBuyState() == 1);
  }
  if (!free_page) {
    FillDirectPage();
  } else if (const FashionAwardRow* row = FashionAwardAt(pageIndex, "FreeFashionView")) {
    FillFreePage(*row);
  }
}

void FreeFashionView::ShowTime(std::int64_t seconds) {
  const std::array<std::string, 4> parts = SplitTime(seconds);
  for (std::size_t i = 0; i < time_bars_.size(); ++i)
    if (time_bars_[i]) time_bars_[i]->SetDigits(parts[i]);
}

void FreeFashionView::FillDirectPage() {
  // State 0 shows the buy button, 1 the claim button with its mark, 2 the claimed sign. Without
  // data the fashion counts as not bought.
  const int buy = Data() ? Data()->GetDirectFashionBuyState() : 0;
  Show(GetNode("layout_btn_buy"), buy == 0);
  Show(GetNode("layout_btn_get"), buy == 1);
  Show(GetNode("get_remind"), buy == 1);
  Show(GetNode("get_state"), buy == 2);
  const DirectBuyRow* cfg = DirectBuyCfg();
  if (price_bar_) price_bar_->SetDigits(std::to_string(cfg ? cfg->rmb : 0));
  // Before the purchase the full return period stands still, so a running count-down must be
  // stopped or it would overwrite it. After the purchase the time comes from the server's end,
  // through FlushCd.
  if (buy == 0) {
    flush_timer_quest.Cancel();
    ShowTime(cfg ? cfg->returnTime : 0);
  } else {
    flush_timer_quest = GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 0);
  }
  // Without a table row the price and period show zero, and the model and cells stay as they were.
  if (!cfg) return;
  if (direct_display_) {
    const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
    // The model depends on the role's sex; when none is found the display keeps what it had.
    if (std::optional<int> model = WardrobeShowModelForRole(cfg->showModel.fashion_type, cfg->showModel.id, sex)) {
      direct_display_->SetDirectionAction(GameMath::DirDownRight);
      direct_display_->SetMountResId(*model);
    }
  }
  // The diamonds have their own column in the table, so they are turned into an award record and
  // put ahead of the listed awards.
  AwardRecord diamonds;
  diamonds.type = kDiamondsType;
  diamonds.id = 0;
  diamonds.bind = 0;
  diamonds.count = cfg->diamond;
  std::vector<AwardRecord> awards{diamonds};
  awards.insert(awards.end(), cfg->buyAward.begin(), cfg->buyAward.end());
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  // Items beyond the last cell are not shown, and cells without an item are hidden. The arrow is
  // set either way, since a reused cell may still carry it.
  for (std::size_t i = 0; i < direct_cells_.size(); ++i) {
    BaseCell* cell = direct_cells_[i].get();
    const bool on = i < items.size();
    cell->SetVisible(on);
    if (!on) continue;
    cell->SetData(items[i]);
    const bool better = EquipData::BeatsWornPiece(items[i]);
    cell->SetUpFlagIconVisible(better);
  }
}

void FreeFashionView::FillFreePage(const FashionAwardRow& row) {
  // The conditional yields a copy whose life this reference extends, so the record pointer taken
  // below holds until the method ends.
  const std::vector<FreeFashionRecord>& records =
      Data() ? Data()->GetFreeFashionData() : std::vector<FreeFashionRecord>{};
  // Null when the server sent fewer records than there are pages; the page then shows state 0 and
  // no finished conditions.
  const FreeFashionRecord* record =
      pageIndex >= 1 && static_cast<std::size_t>(pageIndex) <= records.size() ? &records[pageIndex - 1] : nullptr;
  // Decides both the third row and the preview's place: with two conditions the preview keeps its
  // layout position, with three it moves 60 to the left.
  const bool third = row.giftCond.size() > 2;
  for (int i = 1; i <= kCondRows; ++i) {
    const bool has = static_cast<std::size_t>(i) <= row.giftCond.size();
    Show(GetNode("layout_cond_" + std::to_string(i)), i < kCondRows ? has : third);
    // Hidden first, because the flags below come from the record; a mark from the previous tab
    // would otherwise stay when there is no record.
    Show(CondPart(i, "state"), false);
    if (!has) continue;
    const FashionGiftCond& c = row.giftCond[static_cast<std::size_t>(i - 1)];
    SetText(CondPart(i, "text_cond"), c.condDesc);
    if (auto* icon = dynamic_cast<engine::ImageView*>(CondPart(i, "img_cond")))
      icon->LoadTexture(ResPath::GetFreeFashionPath("cond_icon_" + std::to_string(c.condId)));
    SetText(CondPart(i, "text_welfare"), c.welfareDesc.value_or("策划配置"));
  }
  if (record)
    for (std::size_t i = 0; i < record->condData.size(); ++i) {
      // The record's length comes from the server and may exceed the table or the rows on screen.
      // Such entries are skipped, with a single log line.
      if (i >= row.giftCond.size() || i >= static_cast<std::size_t>(kCondRows)) {
        if (engine::logging::FirstTime("FreeFashion condData past the table"))
          Log("FreeFashion: free fashion ", pageIndex, " names condition ", i + 1,
              " the table does not have; not shown");
        continue;
      }
      Show(CondPart(static_cast<int>(i) + 1, "state"), record->condData[i] == 1);
    }

  // Just the first award fills the cell, and its item also gives the fashion's name.
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(row.giftAward);
  if (award_cell_) {
    award_cell_->SetVisible(!items.empty());
    if (!items.empty()) award_cell_->SetData(items.front());
  }
  const ItemConfigPtr item = row.giftAward.empty() ? nullptr : ItemData::Config(row.giftAward.front().id.value_or(0));
  SetText(GetNode("fashion_name"), item ? item->name : std::string());

  // Only state 1 enables the button. States 0 and 2 both disable it, and 2 also changes the title
  // to the claimed text.
  const int state = record ? record->state : 0;
  if (auto* btn = GetNode<engine::Button>("btn_get")) {
    XUI::SetButtonEnabled(btn, state == 1);
    btn->SetTitleText(Language::Get("Common", state == 2 ? "YiLingQu" : "LingQu").value_or(std::string()));
  }

  // The player's own attributes go in before TryOnFashion, which works on this same display.
  if (free_display_) free_display_->SetRoleVo(OwnRole());
  // A weapon is shown as a large animation of its own instead of on the role. A row without a
  // model counts as no weapon and gets the default fashion.
  const bool weapon = row.showModel && (row.showModel->fashion_type == FASHION_TYPE::Weapon ||
                                        row.showModel->fashion_type == FASHION_TYPE::SecondWeapon);
  if (free_display_ && free_display_->GetView()) free_display_->GetView()->SetVisible(!weapon);
  if (weapon_sprite_) {
    weapon_sprite_->SetVisible(weapon);
    if (weapon) {
      const AnimPath path = ResPath::GetWuqiBigAnimPath(row.showModel->id, "stand");
      weapon_sprite_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    } else {
      weapon_sprite_->Stop();
    }
  }
  if (!weapon) TryOnFashion(row.showModel.value_or(FashionShowModel{kDefaultModelType, kDefaultModelId}));
  if (engine::Node* container = GetNode("role_show_container")) {
    const engine::Vec2 at = container->GetPosition();
    container->SetPosition(third ? preview_x_ - kPreviewShift : preview_x_, at.y);
  }
}

void FreeFashionView::TryOnFashion(const FashionShowModel& showModel) {
  // The leading :: is needed: inside the class the plain name finds this method, not the free
  // function.
  if (free_display_) ::TryOnFashion(*free_display_, showModel.fashion_type, showModel.id);
}

void FreeFashionView::FlushCd() {
  // Each run ends the quest that called it and starts the next while time is left, so no quest
  // keeps running after the end.
  flush_timer_quest.Cancel();
  const FreeFashionData* d = Data();
  const std::int64_t end = d ? d->GetDirectFashionRestTime() : 0;
  const std::int64_t left = SaturatingSub(end, OfferNow());
  ShowTime(left);
  if (left <= 0) {
    // Once per end value: the answer can redraw the page and lead back here, and with the return
    // still not given each pass would send another request.
    if (d && d->GetDirectFashionBuyState() > 0 && d->GetDirectFashionReturnState() == 0 && end_asked_.ShouldSend(end) &&
        FreeFashionCtrl::Instance)
      FreeFashionCtrl::Instance->SendDataInitReq();
    return;
  }
  flush_timer_quest = GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 1);
}

void FreeFashionView::ClickBtnGo(int row) {
  const FashionAwardRow* r = FashionAwardAt(pageIndex, "FreeFashionView go");
  // The click is checked against the current page's own conditions, whose number differs from row
  // to row of the table.
  if (!r || row < 1 || static_cast<std::size_t>(row) > r->giftCond.size()) return;
  ActivityCtrl::DoTelActionByTelId(r->giftCond[static_cast<std::size_t>(row - 1)].teleId);
}

void FreeFashionView::ClickBtnGet() {
  // Kind 1 claims a free fashion by its page number; ClickDirectBtnGet sends kind 2 with index 1.
  if (FreeFashionCtrl::Instance) FreeFashionCtrl::Instance->FreeFashionGetRewardReq(1, pageIndex);
}

void FreeFashionView::ClickDirectBtnBuy() {
  const DirectBuyRow* cfg = DirectBuyCfg();
  // Charges the rmb value of the row that also fills the price bar, so the amount shown and the
  // amount asked for agree.
  if (cfg) ChargePayYuan(cfg->rmb);
}

void FreeFashionView::ClickDirectBtnGet() {
  if (FreeFashionCtrl::Instance) FreeFashionCtrl::Instance->FreeFashionGetRewardReq(2, 1);
}

void FreeFashionView::ReleaseCallBack() {
  // The event and the timer go first, as their callbacks use the widgets released below. Swapping
  // in 0 keeps a second release from unbinding again.
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  flush_timer_quest.Cancel();
  award_cell_.reset();
  for (auto& c : direct_cells_) c.reset();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  if (free_display_) free_display_->DeleteMe();
  free_display_.reset();
  if (direct_display_) direct_display_->DeleteMe();
  direct_display_.reset();
  price_bar_.reset();
  for (auto& b : time_bars_) b.reset();
  if (weapon_sprite_) weapon_sprite_->Stop();
  weapon_sprite_.reset();
  // Matches the first tab, which the next load selects. end_asked_ is left alone, so reopening the
  // window does not repeat a request for the same end.
  pageIndex = 1;
}
