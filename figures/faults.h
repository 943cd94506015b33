// The faults a figure can raise. Each carries the message the user sees;
// the class tells what kind of failure it was.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zentrel {

class Exception : public std::exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char *what() const noexcept override { return message_.c_str(); }
  const std::string &message() const noexcept { return message_; }
  // The fault's class, as every front end names it.
  virtual const char *ClassName() const noexcept { return "Exception"; }

private:
  std::string message_;
};

// A field's text that is not a number; the message names the text, byte for byte.
class EConvertError : public Exception {
public:
  explicit EConvertError(std::string_view rejectedText);
  const char *ClassName() const noexcept override { return "EConvertError"; }
};

// Faults signalled by the arithmetic itself.
class EExternal : public Exception {
public:
  using Exception::Exception;
  const char *ClassName() const noexcept override { return "EExternal"; }
};
class EMathError : public EExternal {
public:
  using EExternal::EExternal;
  const char *ClassName() const noexcept override { return "EMathError"; }
};
class EInvalidOp : public EMathError {
public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
  const char *ClassName() const noexcept override { return "EInvalidOp"; }
};
class EZeroDivide : public EMathError {
public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
  const char *ClassName() const noexcept override { return "EZeroDivide"; }
};
class EOverflow : public EMathError {
public:
  EOverflow() : EMathError("Floating point overflow") {}
  const char *ClassName() const noexcept override { return "EOverflow"; }
};
// Part of the tree for completeness: underflow is silent, so nothing raises it.
class EUnderflow : public EMathError {
public:
  EUnderflow() : EMathError("Floating point underflow") {}
  const char *ClassName() const noexcept override { return "EUnderflow"; }
};

} // namespace zentrel
