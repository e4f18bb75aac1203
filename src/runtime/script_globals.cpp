/*
 * Holds the current globals pointer, with a lazily built spare behind it.
 */
#include "runtime/script_globals.h"

namespace {
ScriptGlobals* g_globals = nullptr;
}

ScriptGlobals& Globals() {
  static ScriptGlobals spare;
  return g_globals ? *g_globals : spare;
}

void SetCurrentGlobals(ScriptGlobals* g) { g_globals = g; }
