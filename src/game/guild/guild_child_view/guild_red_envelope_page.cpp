#include "game/guild/guild_child_view/guild_red_envelope_page.h"

#include "config/table.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/cell/red_envelope_cells.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_view.h"
#include "game/role/role_card_change_event.h"
#include "game/role/role_ctrl.h"
#include "runtime/format_text.h"

namespace {

std::unique_ptr<ListView> RecordList(GuildView* view, std::string_view ph_name, const char* name) {
  return MakeLayoutList(*view, view->GetNode("layout_guild_red_envelope"), ph_name,
                        MakeRenderFactory<EnvelopeRecordListItem>(),
                        {.name = name, .interval = 1, .z = 2, .fill_row_h = EnvelopeRecordListItem::kH});
}

void Drop(std::unique_ptr<ListView>& list) {
  if (list && list->GetView()) list->GetView()->RemoveFromParent();
  list.reset();
}

}  // namespace

void GuildRobRedEnVelopePage::InitPage(GuildView* view) {
  GuildPage::InitPage(view);
  if (!view) return;
  if (!record_list_) record_list_ = RecordList(view, "ph_red_record_list", "red_record_list");
  if (!rob_list_) rob_list_ = RecordList(view, "ph_rob_record_list", "rob_record_list");
  if (!grid_) {
    std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_red_envelope_grid");
    if (engine::Node* parent = view->GetNode("layout_guild_red_envelope"); ph && parent) {
      grid_ = std::make_unique<GridScroll>();
      grid_->Create(parent, ph->x, ph->y, ph->w, ph->h, 2, RedEvelopItem::kW, RedEvelopItem::kH + 5,
                    MakeRenderFactory<RedEvelopItem>(), 2);
      if (grid_->GetView()) grid_->GetView()->SetName("red_envelope_grid");
      grid_->SetSelectCallBack([](BaseRender* cell, int) {
        const GuildRedBag* bag = cell ? cell->GetDataAs<GuildRedBag>() : nullptr;
        if (bag && bag->get_state == GuildHadGet::Not && GuildCtrl::Instance)
          GuildCtrl::Instance->SetRobRedEn(bag->red_envelope_pos);
      });
    }
  }
  XUI::AddClickEventListener(view->GetNode("btne_send_red_bag"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildRedEnVelope);
  });
  XUI::AddClickEventListener(view->GetNode("btn_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Text("Guild", "GuildSendRedBagExplain"),
                                    Language::Text("Guild", "GuildSendRedBagTitle"));
  });
  TablePtr cfg = GuildData::GetGuildCfg();
  std::int64_t rate = 0;
  if (cfg && cfg->is_object() && cfg->contains("redBag"))
    rate = FieldInt((*cfg)["redBag"], "sendLimitRate").value_or(0);
  if (auto* t = view->GetNode<engine::Text>("quota_explain"))
    t->SetString(FormatText(Language::Text("Guild", "GuildRedBagQuotaExplain"), rate) + "%");
  quota_ = ScopedBinding(
      GlobalEventSystem::Bind(ROLECARDCHANGEEVENT::ROLE_PROPERTY_CHANGE, [this](int kind, std::int64_t value) {
        if (kind != kGuildRedBagQuota) return;
        if (auto* t = view_ ? view_->GetNode<engine::Text>("quota_num") : nullptr) t->SetString(std::to_string(value));
      }));
}

void GuildRobRedEnVelopePage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  if (!GuildData::Instance) return;
  if (record_list_) {
    record_list_->SetDataList(GuildData::Instance->GetRedEnvelopeRecordEvent());
    record_list_->JumpToTop();
  }
  if (rob_list_) {
    rob_list_->SetDataList(GuildData::Instance->GetRobRecordEventList());
    rob_list_->JumpToTop();
  }
  const std::vector<GuildRedBag>& all = GuildData::Instance->GetAllData();
  if (grid_) grid_->SetDataList(all);
  if (engine::Node* empty = view_ ? view_->GetNode("notRedEnvelopeText") : nullptr) empty->SetVisible(all.empty());
  if (RoleCtrl::Instance) RoleCtrl::Instance->SendReqSimplePropertyData(kGuildRedBagQuota);
}

void GuildRobRedEnVelopePage::DeleteMe() {
  quota_ = ScopedBinding();
  if (grid_ && grid_->GetView()) grid_->GetView()->RemoveFromParent();
  grid_.reset();
  Drop(record_list_);
  Drop(rob_list_);
  GuildPage::DeleteMe();
}
