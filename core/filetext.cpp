/*
 * Turns a platform::files refusal into the texts the windows show, in the user's language. Reason
 * picks the text for the refusal's kind, and Refused and NotOpened wrap that same reason with the
 * path.
 */
#include "core/filetext.h"

#include "core/owntexts.h"
#include "core/program.h"

namespace modFileText {

using platform::files::Refusal;

QString Reason(const Refusal& refusal) {
  switch (refusal.kind) {
    case Refusal::NotRegular: return softFace(owntext::kFileNotRegular);
    case Refusal::NoPermission: return softFace(owntext::kFileNoPermission);
    case Refusal::Missing: return softFace(owntext::kFileMissing);
    case Refusal::TooLarge:
      return softFace(owntext::kFileTooLarge).arg(refusal.size).arg(refusal.limit);
    // None shares the other-failure text with Other, so even a refusal without a kind gives a
    // sentence carrying the system's words.
    case Refusal::None:
    case Refusal::Other: break;
  }
  return softFace(owntext::kFileOtherFailure).arg(refusal.system);
}

QString Refused(const QString& path, const Refusal& refusal) {
  return path + u'\n' + Reason(refusal);
}

QString NotOpened(const QString& path, const Refusal& refusal) {
  return softFace(owntext::kFileNotOpened).arg(path, Reason(refusal));
}

}  // namespace modFileText
