#pragma once
// A player that plays like a careful person, without props: it completes a triple when it
// can, else makes a pair (preferring one whose third tile is already free), else starts a
// kind, and among equal moves uncovers the most tiles; it does not put a sixth tile in the
// tray unless a triple can be taken right after, and never a seventh that matches nothing
// while another move is left.
#include <cstddef>
#include <optional>

#include "play/LevelSim.h"

// The board position of the tile this player taps next; nullopt when nothing is free.
std::optional<std::size_t> GreedyChoice(const LevelSim& sim);

// Plays until the level is won or lost; answers whether it was won.
bool PlayGreedy(LevelSim& sim);
