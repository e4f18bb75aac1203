// The activity-open alert of the HUD's activity notice.
#include <gtest/gtest.h>

#include "game/common/language.h"
#include "game/common/view_ptr.h"
#include "game/mainui/alert_act_open_view.h"
#include "runtime/format_text.h"
#include "support/sdl/window_screenshot.h"

namespace {

TEST_F(WindowScreenshotTest, ActivityOpenAlert) {
  ViewPtr<AlertActOpenView> alert(new AlertActOpenView);
  alert->SetData(ActivityOpenRecord{10, 3, "夜战比奇", "", 0});
  // The name is needed twice: SetData takes it inside the record, while the label text is a
  // template that must be filled in before it is handed over.
  alert->SetLableString(FormatText(Language::Text("Common", "ActOpenAlertTip"), "夜战比奇"));
  ExpectWindowScreenshot(*alert, std::nullopt, "act_open_alert");
}

}  // namespace
