#include "game/guild/guild_ctrl.h"

#include "game/combine_server/combine_server_activi_type.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/mainui/mainui_data.h"
#include "guild.pb.h"

GuildCtrl::GuildCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<GuildData>();
  REGISTER_PROTOCOL(SCSponsorshipMap, OnSponsorshipMap);
}

GuildCtrl::~GuildCtrl() = default;

void GuildCtrl::CheckGuildRedBag() {
  if (!GuildData::Instance) return;
  const std::vector<GuildRedBag>& list = GuildData::Instance->red_bag_list;
  for (const GuildRedBag& bag : list) {
    if (bag.role_id == 0) {
      Fire(CombineServerActiviType::COMBINE_GUILD_RED_PACK_BTN);
      return;
    }
  }
  if (!MainuiCtrl::Instance) return;
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::GUILD_REDBAG, static_cast<int>(list.size()), [](MainUiIcon*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_rob_red_envelope);
  });
}

void GuildCtrl::GuildGuanMingMapInfo() {
  if (!Instance) return;
  Instance->SendProtocol(Instance->NewProtocol<CSGuildGuanMingMap>());
}

void GuildCtrl::OnSponsorshipMap(const SCSponsorshipMap& msg) {
  if (!GuildData::Instance) return;
  std::vector<GuildData::SponsorShipMapRow> list;
  for (const auto& row : msg.map_list()) list.push_back({row.scene_id(), row.guild_id()});
  GuildData::Instance->SetSponorShipMap(std::move(list));
  Fire(CrossServiceEvent::CrossServiceEscortMapChange);
}
