#pragma once
// The serial-number list a dealer imports to give each radio its own number: a text file of the
// settings kind, section [SerialNo], keys 1, 2, 3 ... up to 10000, one serial number each; the
// first missing or empty key ends the list. For example:
//   [SerialNo]
//   1=SN First
//   2=SN Second
// The file is the user's own: it must be a regular file of UTF-8 text of at most 4 MB. It is
// read once, within that bound, and its bytes are parsed by the settings reader's parser
// (platform::ini::Text), which keeps nothing of it; values are cut to 99 characters, and only
// the first 16 characters of a serial number ever reach the image.
#include "platform/files.h"

#include <QString>
#include <QtGlobal>
#include <QStringList>

namespace modSerialNo {

inline constexpr int kMaxKeys = 10000;
inline constexpr int kValueLength = 99;
inline constexpr int kSerialLength = 16;
// The largest file taken: 10,000 keys with values of 99 characters of three UTF-8 bytes each
// come to about 3 MB; a larger file is no serial-number list and is refused before it is read.
inline constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

enum class Refusal {
  None,
  NotReadable,  // missing, not a regular file, too large, or cannot be opened
  NotUtf8,      // not valid UTF-8 text
};

struct List {
  Refusal refusal = Refusal::None;
  platform::files::Refusal file;  // NotReadable: why the file was not read
  QStringList items;  // as the list shows them: Item(key, value) for keys 1, 2, ...
};

// Reads the serial numbers of the file at path.
List Read(const QString& path);

// The list item of a serial number: the key as at least four digits ("0001", "10000"), " -- "
// and the value.
QString Item(int key, const QString& value);

// The serial number of a list item: the text after its first " -- ", at most 16 characters.
QString Serial(const QString& item);

}  // namespace modSerialNo
