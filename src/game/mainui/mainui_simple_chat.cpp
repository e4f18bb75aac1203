#include "game/mainui/mainui_simple_chat.h"

void MainuiSimpleChat::UpdateWorldChatContent() {}
