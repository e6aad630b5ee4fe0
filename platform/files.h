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

// Why a file was not opened, for a message in the user's language.
enum class Refusal {
  None,
  NotRegular,    // a folder, a FIFO, a device or a socket
  NoPermission,  // the user may not read it
  Missing,       // nothing of that name (or a folder on the way is missing)
  Other,         // any other failure (too large included): the system's text says what
};

// Opens path for reading into file when it names a regular file of at most maxBytes bytes
// (any size when maxBytes is negative). Otherwise returns false with the reason in why (when
// given): the path, then the system's error text, that it is not a regular file, or that it is
// too large for what the caller reads (a reader of a kind of file bounds it by the largest such
// file can be, so a wrong or huge file is refused before anything of it is read); and its kind
// in refusal (when given).
bool openForReading(QFile& file, const QString& path, QString* why = nullptr,
                    Refusal* refusal = nullptr, qint64 maxBytes = -1);

// True when path names something that exists and is not a regular file (a folder, a FIFO, a
// device, a socket); such a path is never read or replaced.
bool isNonRegular(const QString& path);

// Replaces or creates path with exactly bytes, as described above. A new file gets
// newFilePermissions when they are given (an existing one keeps its own). Returns false with
// the reason in why (when given); the file at path is then as it was.
bool saveWhole(const QString& path, const QByteArray& bytes, QString* why = nullptr,
               QFileDevice::Permissions newFilePermissions = {});

// Makes folder, and every missing folder above it, open to their owner alone (mode 0700);
// folders that exist keep their modes. True when folder is a folder afterwards.
bool makePrivateFolder(const QString& folder);

}  // namespace platform::files
