#pragma once
// The error trap of a procedure: run its body; when anything in it fails (a checked index out
// of range, a failed conversion, a refused operation), stop there, hand the failure to the
// report and return normally. What the body changed before the failure stays changed.
#include <QString>

#include <exception>
#include <stdexcept>
#include <utility>

namespace platform {

// A failure raised on purpose by program code (the run-time errors of the old design).
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Runs body(). Returns true when it finished; otherwise calls onFailure(text of the failure)
// and returns false. Never lets an exception out.
template <class Body, class OnFailure>
bool runTrapped(Body&& body, OnFailure&& onFailure) noexcept {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    try {
      onFailure(QString::fromUtf8(e.what()));
    } catch (...) {
    }
  } catch (...) {
    try {
      onFailure(QStringLiteral("unknown failure"));
    } catch (...) {
    }
  }
  return false;
}

// Runs body(); a failure ends it without a report (for handlers that end silently).
template <class Body>
bool runQuietly(Body&& body) noexcept {
  return runTrapped(std::forward<Body>(body), [](const QString&) {});
}

}  // namespace platform
