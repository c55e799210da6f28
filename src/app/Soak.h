#pragma once
// The whole game under load and over time: `tiletray --headless --soak LEVELS [--seed N]`.
// The driver runs the game as a series of segment processes on one data folder (the
// system's temporary folder's tiletray-soak-XXXXXX unless --data-dir names one): each
// segment plays some levels and quits the normal way, or is killed with SIGKILL by the
// driver at a random moment, so every save path is crossed. It stops at the first broken
// invariant or crash with the seed and the step, and prints a summary at the end.
struct CommandLine;

int RunSoak(const CommandLine& cl);
