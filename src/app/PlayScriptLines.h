#pragma once
// The QA script lines of the play screen:
//   tapkind K            taps, through the real hit test, the last tappable board tile of
//                        kind K; fails when there is none or the tap is not taken
//   expect tray K1 K2 …  the tray's kinds left to right ("expect tray -" for an empty tray)
//   expect board N       the number of tiles on the board
//   print board          one line per board tile in board order:
//                        board INDEX slot=ID kind=K tappable=0|1 reward=R
//   print tray           tray K1 K2 …
//   autoplay             plays the level on screen with the greedy player (or what the
//                        guide points at while it shows), each move landing before the
//                        next, until a level outcome panel shows; a bonus panel
//                        a reward tile opens is declined by its collect button
namespace tt {
class FrameLoop;
class ScriptRunner;
}  // namespace tt

void AddPlayScriptLines(tt::ScriptRunner& runner, tt::FrameLoop& loop);
