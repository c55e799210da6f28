#pragma once
// The pictures the layouts are drawn from, one character per tile.
#include <map>
#include <string>

#include "levels/LayoutBuilder.h"

// Every shape by name.
const std::map<std::string, Mask>& Shapes();
const Mask& ShapeMask(const std::string& name);

// A full rectangle of w by h tiles.
Mask Rect(int w, int h);
