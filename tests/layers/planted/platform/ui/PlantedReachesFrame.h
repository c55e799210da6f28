// A platform header that includes a header of the frame layer above it, as a kit piece
// that only panels include could. The header check compiles it against the platform's
// view and must stop: frame/ is not there to find.
#pragma once

#include "frame/UIPanel.h"

struct PlantedRow {
  UIPanel* owner = nullptr;
};
