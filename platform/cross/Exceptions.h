/*
 * Each class derives from a standard exception, so a handler for std::exception, such as the one
 * in ErrorToJson, still gets the message of these failures.
 */
#pragma once
// Failures raised by the bridge.

#include <stdexcept>

namespace Parral::Cross {

class KeyNotFoundException : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

class MissingMethodException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class NotImplementedException : public std::logic_error {
  public:
    NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
    using std::logic_error::logic_error;
};

}  // namespace Parral::Cross
