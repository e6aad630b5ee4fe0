#pragma once
// Settings files of the INI kind, read and written key by key with the rules the program
// has always relied on:
//  - section and key names compare without regard to letter case, and the first match wins
//    (a section that appears twice is only searched where it first appears);
//  - a value is trimmed of surrounding blanks and cut to (size - 1) characters;
//  - the default applies when the file, section or key is missing (it is cut the same way);
//  - a write creates the file, the section or the key when missing, replaces an existing value
//    and keeps every other line (comments, blank lines, unknown keys) byte for byte as it was,
//    also in a file that is not valid UTF-8;
//  - only regular files are read: a FIFO, a device or a folder reads as no file (and is
//    logged), and a write to it fails;
//  - a write replaces the file whole or not at all (platform::files::saveWhole): when that
//    cannot be done (a full disk, a folder that takes no new file) it fails and the file stays
//    as it was;
//  - a file made by a write is readable and writable by its owner alone (mode 0600: settings
//    files hold access codes), and a file written again keeps its mode.
// Names and values are UTF-8. A value with a line break, a section name with ']' and a key
// name with '=' are refused, since they would change the file's structure.
#include <QByteArray>
#include <QString>

#include <memory>

namespace platform::ini {

// Reads the text of [section] key from file. size is the length of the caller's buffer in
// characters: at most size - 1 characters come back (none when size is 1 or less).
QString readString(const QString& file, const QString& section, const QString& key,
                   const QString& defaultValue, int size);

// Writes key=value into [section] of file. Returns false when the names or the value are
// refused or the file cannot be written, with the reason in why (when given); the file is then
// unchanged.
bool writeString(const QString& file, const QString& section, const QString& key,
                 const QString& value, QString* why = nullptr);

// True when a name or value can be stored without changing the file's structure.
bool validSectionName(const QString& name);
bool validKeyName(const QString& name);
bool validValue(const QString& value);

// Forgets what was read from files, so the next read looks at the disk again even when a file
// was replaced within the same instant. Reads notice ordinary changes by themselves.
void forgetCachedFiles();

// A text of the settings kind that its reader has already read (an imported list, read once
// within its reader's bound): parsed once by the parser of the settings files and read key by
// key with readString's rules. Nothing of it is kept beyond the object.
class Text {
 public:
  explicit Text(const QByteArray& content);
  ~Text();
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  QString readString(const QString& section, const QString& key, const QString& defaultValue, int size) const;

 private:
  struct Parsed;
  std::unique_ptr<const Parsed> parsed_;
};

}  // namespace platform::ini
