#pragma once
// Why a file was refused, in the user's language: the one place that turns a refusal of
// platform::files (its kind, the system's words, the sizes) into the texts the windows show.
// Every reader of a file the user names tells its refusals through it.
#include "platform/files.h"

#include <QString>

namespace modFileText {

// The reason alone, one sentence: the kind's own text; for a kind without one, the system's
// words inside the text of other failures.
QString Reason(const platform::files::Refusal& refusal);

// The file and the reason on two lines, as a message names a refused file.
QString Refused(const QString& path, const platform::files::Refusal& refusal);

// The whole message of a file that could not be opened.
QString NotOpened(const QString& path, const platform::files::Refusal& refusal);

}  // namespace modFileText
