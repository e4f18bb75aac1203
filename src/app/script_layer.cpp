#include "app/script_layer.h"

#include "app/app.h"
#include "game/events/login_event_type.h"
#include "net/game_net.h"

ScriptLayer::ScriptLayer(App& app) : app_(app) {
  runtime_.globals.IS_DEBUG = app_.Options().debug;
  GameNetListener listener;
  listener.connected = [](bool ok) { GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_CONNECTED, ok); };
  listener.disconnected = [](std::optional<DisconnectReason> reason, const std::string& detail) {
    GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, reason, detail);
  };
  app_.Net().SetListener(std::move(listener));
}

ScriptLayer::~ScriptLayer() { app_.Net().SetListener({}); }
