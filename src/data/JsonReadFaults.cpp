/*
 * Counts read faults but keeps only the first one's text for the summary line.
 */
#include "data/JsonReadFaults.h"

#include <utility>

#include "platform/log/Log.h"

void JsonReadFaults::Note(std::string what) {
  if (count++ == 0) first = std::move(what);
}

void JsonReadFaults::Add(const JsonReadFaults& other) {
  if (other.count == 0) return;
  // Tested before the sum, which would hide that no text was kept yet.
  if (count == 0) first = other.first;
  count += other.count;
}

void JsonReadFaults::Log(std::string_view source) const {
  if (count > 0) tt::log::Warn("layout {}: {} bad value(s) replaced by defaults (first: {})", source, count, first);
}
