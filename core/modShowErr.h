#pragma once
// The program-wide error report. A procedure that traps failures hands its location
// ("window or module->procedure", e.g. "modCommun->OpenCom") to ShowErrInfo and returns.
// The report writes the location to the log and adds it to the Notice window's list, so a
// failure is never silent; it never interrupts the caller.
#include "platform/errortrap.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace modShowErr {

void ShowErrInfo(const QString& location);

// The same, with the failure's own text for the log (the Notice list shows the location).
void ShowErrInfo(const QString& location, const QString& detail);

// A notice: what the user should know of an operation that failed in part without stopping
// anything, told where no box may wait for an answer (a batch runs on). It goes to the log and
// to the Notice window's list as it is.
void ShowNotice(const QString& text);

// The Notice window's list so far in this run, oldest first: every location reported and every
// notice.
const QStringList& Notices();

// Tells listeners (the Notice window) about each new entry of the list.
class Notifier : public QObject {
  Q_OBJECT
 signals:
  void reported(const QString& entry);
};
Notifier& notifier();

// Runs body inside the error trap of the procedure at location: on a failure the location is
// reported and false comes back; what the body changed before the failure stays changed.
template <class Body>
bool Trap(const QString& location, Body&& body) noexcept {
  return platform::runTrapped(std::forward<Body>(body),
                              [&](const QString& what) { ShowErrInfo(location, what); });
}

// The same, and on a failure its text into failure, for a caller that tells the user why.
template <class Body>
bool Trap(const QString& location, Body&& body, QString& failure) noexcept {
  return platform::runTrapped(std::forward<Body>(body), [&](const QString& what) {
    failure = what;
    ShowErrInfo(location, what);
  });
}

}  // namespace modShowErr
