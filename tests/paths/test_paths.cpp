/*
 * Turns path macros fixed at compile time into functions, so callers link to the values instead of
 * compiling them in.
 */
#include "test_paths.h"

namespace test_paths {
const char* AssetsDir() { return CLIENT_PATH_ASSETS; }
const char* TestDataDir() { return CLIENT_PATH_TEST_DATA; }
const char* SourceDir() { return CLIENT_PATH_SOURCE; }
const char* BuildDir() { return CLIENT_PATH_BUILD; }
const char* ClientBinary() { return CLIENT_PATH_CLIENT_BINARY; }
}  // namespace test_paths
