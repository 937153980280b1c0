// gridbound-layercheck [ROOT]: fails, naming file and line, when a file of src/, tools/ or bench/
// includes a folder above its own layer (the order is the ```layers block of
// docs/architecture.md).
#include <iostream>

#include "layer_checker.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: gridbound-layercheck [ROOT]\n";
    return 2;
  }
  LayerChecker checker(argc == 2 ? argv[1] : ".");
  const int faults = checker.Run(std::cout);
  if (faults == 0) std::cout << "layers ok\n";
  return faults == 0 ? 0 : 1;
}
