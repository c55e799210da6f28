#pragma once
// Faults of reading or writing a graph. Every fault carries the byte offset where it was
// found and what was wrong, so a damaged save file can be told apart from a bug.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace tt::nrbf {

struct Error {
  std::size_t offset = 0;
  std::string what;
  bool hasOffset = true;  // false for faults of a graph's content, found after reading

  // "offset 123: string length 4000 exceeds the 17 bytes left"
  std::string Message() const { return hasOffset ? "offset " + std::to_string(offset) + ": " + what : what; }
};

// Thrown inside the reader and the codecs, turned into a Result at the public functions.
class FormatError : public std::runtime_error {
 public:
  FormatError(std::size_t offset, std::string what)
      : std::runtime_error("offset " + std::to_string(offset) + ": " + what), error_{offset, std::move(what)} {}
  const Error& error() const { return error_; }

 private:
  Error error_;
};

// A value or the fault that prevented it.
template <typename T>
class Result {
 public:
  Result(T value) : v_(std::move(value)) {}
  Result(Error error) : v_(std::move(error)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  T& operator*() { return value(); }
  T* operator->() { return &value(); }
  const Error& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, Error> v_;
};

}  // namespace tt::nrbf
