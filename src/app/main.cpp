#include <cstdio>

#include "engine/log.h"

int main(int argc, char** argv) {
  Log("client: booted");
  std::printf("client: ok\n");
  return 0;
}
