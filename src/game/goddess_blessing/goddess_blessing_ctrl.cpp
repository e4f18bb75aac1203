/*
 * Connects the blessing's model, window and server messages: a request goes out, the answer is
 * written to the model, and the change event tells the window to redraw. The HUD icon's rule asks
 * the model directly.
 */
#include "game/goddess_blessing/goddess_blessing_ctrl.h"

#include "game/common/view_name.h"
#include "game/events/welfare_event_type.h"
#include "game/goddess_blessing/goddess_blessing_view.h"
#include "goddess_blessing.pb.h"
#include "runtime/fun_open_rules.h"

GoddessBlessingCtrl::GoddessBlessingCtrl()
    : data_(std::make_unique<GoddessBlessingData>()),
      view_(MakeView<GoddessBlessingView>()),
      life_(
          *this, [this] { SendDataInitReq(); }, OfferLifecycle::Refresh::EveryDay) {
  REGISTER_PROTOCOL(SCGoddessBlessingDataBack, OnGoddessBlessingDataBack);
  // Looks the model up on each call instead of capturing data_, so the rule answers false while no
  // model exists.
  FunOpenRules::Set(ViewName::GoddessBlessingView, [] {
    return GoddessBlessingData::Instance && GoddessBlessingData::Instance->IsShowGoddessBlessingIcon();
  });
}

GoddessBlessingCtrl::~GoddessBlessingCtrl() {
  // A controller that is not the current Instance leaves the rule alone.
  if (Instance == this) FunOpenRules::Clear(ViewName::GoddessBlessingView);
  view_.reset();
  data_.reset();
}

void GoddessBlessingCtrl::SendDataInitReq() { SendProtocol(NewProtocol<CSGoddessBlessingDataReq>()); }

void GoddessBlessingCtrl::OnGoddessBlessingDataBack(const SCGoddessBlessingDataBack& msg) {
  life_.Handle(
      [&] {
        if (GoddessBlessingData::Instance)
          GoddessBlessingData::Instance->SetGoddessBlessingData(msg.state(), msg.rest_time());
      },
      {.event = &WelfareEventType::GODDESS_BLESSING_DATA_CHANGE,
       .icon_view = ViewName::GoddessBlessingView,
       .reminds = {}});
}
