#pragma once
// The forge window's page objects, one per tab; tabs whose page is built elsewhere get a hosted
// page until it is plugged in here.
#include <memory>

#include "game/common/tab_page.h"

std::unique_ptr<TabPage> MakeEquipForgePage(int tab);
