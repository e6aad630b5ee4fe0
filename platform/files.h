#pragma once
// Reading and saving whole files the safe way, for every file the program takes from the user
// or keeps for them (data files, settings files, firmware HEX files).
//  - Reading takes regular files only (a symbolic link to one included). A FIFO, a device, a
//    socket or a folder is refused at once, never waited on: opening a FIFO for reading would
//    block until some writer appeared.
//  - Saving replaces a file whole or not at all: the bytes go to a temporary file beside it,
//    are written without buffering, flushed to the disk and checked, and only then renamed over
//    the old file. A full disk, a quota or a failing device therefore fails the save while the
//    old file is still there untouched. A save that cannot be done this way (no room for the
//    temporary file in the folder) fails; there is no fallback that writes into the old file.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QFile;

namespace platform::files {

// Why a file was not opened or read, as data: its kind and what the system said. The message
// a user sees is made of it in the user's language (core/filetext.h), never by taking a text
// apart.
struct Refusal {
  enum Kind {
    None,
    NotRegular,    // a folder, a FIFO, a device or a socket
    NoPermission,  // the user may not read it
    Missing,       // nothing of that name (or a folder on the way is missing)
    TooLarge,      // more than the reader takes
    Other,         // any other failure: the system's text says what
  };
  Kind kind = None;
  QString system;     // the system's own words for the failure, where it gave some
  qint64 size = -1;   // TooLarge: how large the file is
  qint64 limit = -1;  // TooLarge: the largest the reader takes
};

// The refusal in plain words for a log or an error report: the path, then the reason.
QString describe(const QString& path, const Refusal& refusal);

// Opens path for reading into file when it names a regular file of at most maxBytes bytes
// (any size when maxBytes is negative). Otherwise returns false with the reason in refusal
// (when given). A reader of a kind of file bounds it by the largest such a file can be, so a
// wrong or huge file is refused before anything of it is read.
bool openForReading(QFile& file, const QString& path, Refusal* refusal = nullptr, qint64 maxBytes = -1);

// Opens path as openForReading does and reads it whole into bytes. A file that holds more than
// maxBytes when it is read (one that grew after it was opened included) is refused as too
// large, so nothing past the bound is ever taken; a failing read is refused with the system's
// text. False with the reason in refusal (when given); bytes is then empty.
bool readWhole(const QString& path, QByteArray& bytes, Refusal* refusal = nullptr, qint64 maxBytes = -1);

// True when path names something that exists and is not a regular file (a folder, a FIFO, a
// device, a socket); such a path is never read or replaced.
bool isNonRegular(const QString& path);

// Replaces or creates path with exactly bytes, as described above. A new file gets
// newFilePermissions when they are given (an existing one keeps its own). Returns false with
// the reason in failure (when given: NotRegular for something that is no regular file, else
// Other with the system's words); the file at path is then as it was.
bool saveWhole(const QString& path, const QByteArray& bytes, Refusal* failure = nullptr,
               QFileDevice::Permissions newFilePermissions = {});

// Makes folder, and every missing folder above it, open to their owner alone (mode 0700);
// folders that exist keep their modes. True when folder is a folder afterwards.
bool makePrivateFolder(const QString& folder);

}  // namespace platform::files
