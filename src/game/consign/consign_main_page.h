#pragma once
// The market tab of the bag window; the market fills it.
#include "game/bag/bag_tab_page.h"

class ConsignMainPage : public HostedTabPage {};
