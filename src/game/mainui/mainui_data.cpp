/*
 * Sets and tests the button cooldown as an end moment against Status::NowTime.
 */
#include "game/mainui/mainui_data.h"

#include "runtime/status.h"

void MainuiData::SetBtnOnclickCdEndTime() { btn_onclick_cd_time = Status::NowTime + kBtnOnclickCd; }

bool MainuiData::GetOnClickCdIsEnd() const { return btn_onclick_cd_time - Status::NowTime <= 0; }
