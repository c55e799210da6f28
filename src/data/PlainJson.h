#pragma once
// A quick event pass over the plain JSON the game's own files are written in: objects,
// arrays, true, false, null, integers of up to 18 digits, other numbers in plain JSON
// form, and strings of printable ASCII without escapes. It sends the layout reader the
// same events, with the same values, as the JSON library's pass over the same text would,
// several times faster (the start reads a megabyte of layouts or of the level-use table).
// A slot written exactly as the game writes one, with values that read cleanly, is built
// by the pass itself and handed to the reader whole, as its events would have built it.
//
// Whatever lies outside that plain form (an escape, a byte past ASCII, a number of more
// digits, a byte order mark, a syntax fault) makes it give up, and the text is then read
// by the library's pass with a fresh handler: faults are found and reported there alone.
#include <string_view>

#include "data/LayoutSax.h"

// True when the pass covered the whole text; `parsed` then tells what the library's
// sax_parse would have returned. False when it gave up: `handler` has seen part of the
// events and is to be thrown away.
bool PlainJsonPass(std::string_view text, LayoutSax& handler, bool& parsed);

// The library's event pass over the text, after the quick pass when it can: the handler
// `make` gives is the one that saw the events. Returns what sax_parse would.
template <class Make>
bool ReadJsonEvents(std::string_view text, LayoutSax& handler, Make make) {
  bool parsed = false;
  if (PlainJsonPass(text, handler, parsed)) return parsed;
  handler = make();
  return nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &handler);
}
