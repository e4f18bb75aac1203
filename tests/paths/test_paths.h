#pragma once

// Where a test finds the package, its data files, the checkout, the build and the client
// binary. The absolute paths of the checkout live in test_paths.cpp alone, so every other test
// file compiles to the same object in any checkout and the compiler cache shares it between
// clones. The build force-includes this header into every test file.
namespace test_paths {
const char* AssetsDir();
const char* TestDataDir();
const char* SourceDir();
const char* BuildDir();
const char* ClientBinary();
}  // namespace test_paths

#define CLIENT_ASSETS_DIR (::test_paths::AssetsDir())
#define CLIENT_TEST_DATA_DIR (::test_paths::TestDataDir())
#define CLIENT_SOURCE_DIR (::test_paths::SourceDir())
#define CLIENT_BUILD_DIR (::test_paths::BuildDir())
#define CLIENT_BINARY (::test_paths::ClientBinary())
