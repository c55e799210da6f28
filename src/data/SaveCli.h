#pragma once
// The save files for support and QA, from the command line:
//
//   tiletray save show [--data-dir DIR]
//       Prints the save files that exist as one JSON object (the form of SaveJson.h).
//       Reads only: a damaged file is left where it is. Exits 1 when a file cannot be
//       read (or its checksum file lists another content for it), naming the file and
//       the fault on stderr, after printing the others. Values are printed as read.
//   tiletray save import FILE.json [--data-dir DIR]
//       Writes the save files named in FILE.json (an object of the same form; fields
//       left out take their defaults, files left out are not touched), each replaced
//       atomically with its previous copy kept as NAME.bak. A malformed input, one
//       holding a value the game never holds (SaveBounds.h: negative coins, a level
//       below 1, ..), or one that would make a file the game refuses to read (too large)
//       changes no file (exit 2); a failed write exits 1.
//
// Without --data-dir the game's data folder is used.
//
// argv is main's: argv[0] the program, then "save" and the rest (a leading "save" may
// also be left out).
int RunSaveCommand(int argc, char** argv);
