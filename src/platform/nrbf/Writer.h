#pragma once
// Writes an object graph as MS-NRBF with the records, the record order and the object ids
// of Mono's BinaryFormatter, so our files are byte for byte the ones the game's original
// runtime writes for the same graph:
//
//  - header (root id 1), then objects breadth first from the root: a class or array met in
//    a value is written as a MemberReference and queued; a string is written inline the
//    first time its object is met (BinaryObjectString) and as a MemberReference after.
//  - the first object of a class carries its metadata (ClassWithMembersAndTypes, or the
//    System form for a class of no library); later ones are ClassWithId records.
//  - each library is written once, as a BinaryLibrary record just before the first record
//    that names it.
//  - arrays are BinaryArray records; a run of null slots is ObjectNull (1),
//    ObjectNullMultiple256 (2 to 255) or ObjectNullMultiple (256 and more).
//  - ids come from one counter shared by objects, strings and libraries. Every identity
//    look-up (the root, a library when first needed, each value holding an object in
//    writing order) takes the next number, even when it finds an object that already has
//    an id, except when it is the same object as the look-up just before. So a file can
//    have unused ids; readers don't mind.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/nrbf/Graph.h"

namespace tt::nrbf {

// Appends the graph's bytes to `out`. The graph must be well formed (the codecs build it):
// a fault in it is a programming error and throws std::logic_error.
// `known`: classes whose record bytes are copied rather than rebuilt (same output).
void Write(const Graph& graph, std::vector<uint8_t>& out, std::span<const KnownClass* const> known = {});
std::vector<uint8_t> Write(const Graph& graph, std::span<const KnownClass* const> known = {});

}  // namespace tt::nrbf
