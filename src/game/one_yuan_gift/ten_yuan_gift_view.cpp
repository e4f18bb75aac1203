#include "game/one_yuan_gift/ten_yuan_gift_view.h"

#include "game/common/view_name.h"

TenYuanGiftView::TenYuanGiftView() : XuiBaseView(ViewName::TenYuanGiftView) { is_modal = true; }

TenYuanGiftView::~TenYuanGiftView() = default;
