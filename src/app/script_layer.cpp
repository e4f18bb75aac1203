#include "app/script_layer.h"

#include "app/app.h"

ScriptLayer::ScriptLayer(App& app) : app_(app) {
  runtime_.globals.IS_DEBUG = app_.Options().debug;
}

ScriptLayer::~ScriptLayer() = default;
