// The HP and MP bar's voice record pair, right of the team button.
#include "game/mainui/mainui_hp_mp_bar.h"

namespace {
constexpr double kRecordX = 200;
constexpr double kRecordY = 8;
constexpr double kTempAbove = 81;
constexpr double kStateAbove = 310;
constexpr int kRecordZ = 800;
}  // namespace

void MainuiHpMpBar::BuildRecordButtons() {
  HudVoiceRecord::Look look;
  look.button = "simple_voice_btn";
  look.main_name = "img_record";
  look.alt_name = "img_record_temp";
  look.main_at = {kRecordX, kRecordY};
  look.alt_at = {kRecordX, kRecordY + kTempAbove};
  look.state_at = {0, kRecordY + kStateAbove};
  look.z = kRecordZ;
  look.error_floats = true;
  record_.Build(container_.get(), container_.get(), look);
}
