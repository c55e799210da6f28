// A header that uses std::vector without including <vector>: it compiles only after a
// file that includes <vector> first. Compiled on its own, it must not.
#pragma once

struct PlantedList {
  std::vector<int> items;
};
