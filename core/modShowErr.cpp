/*
 * Turns each error report or notice into a qWarning log line, an entry in this run's file-local
 * list and a reported signal from the shared notifier, in that order.
 */
#include "core/modShowErr.h"

#include <QDebug>

namespace modShowErr {
namespace {
QStringList gNotices;
}

Notifier& notifier() {
  // Built on first use and shared by every caller, so a listener connected once hears every later
  // entry.
  static Notifier n;
  return n;
}

const QStringList& Notices() { return gNotices; }

void ShowErrInfo(const QString& location) { ShowErrInfo(location, QString()); }

void ShowErrInfo(const QString& location, const QString& detail) {
  if (detail.isEmpty())
    qWarning().noquote() << "error in" << location;
  else
    qWarning().noquote() << "error in" << location << "-" << detail;
  gNotices.append(location);
  emit notifier().reported(location);
}

void ShowNotice(const QString& text) {
  qWarning().noquote() << "notice:" << text;
  gNotices.append(text);
  emit notifier().reported(text);
}

}  // namespace modShowErr
