#include "platform/ini.h"

#include "platform/files.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <memory>
#include <optional>

#include <sys/stat.h>

namespace platform::ini {
namespace {

struct Line {
  enum Kind { Other, Section, Key } kind = Other;
  QString name;   // section or key name as written, trimmed
  QString value;  // key value, trimmed
};

// What one status call tells about a file: which file it is and when and how it last
// changed. A file replaced (a new file renamed over it), written in place or given another
// size has another stamp.
struct Stamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  timespec changed{};
  bool operator==(const Stamp& o) const {
    return device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

// The stamp of path, or none when nothing can be found there; regular tells whether it is a
// regular file.
std::optional<Stamp> stampOf(const QString& path, bool* regular) {
  struct stat st{};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
  *regular = S_ISREG(st.st_mode);
  return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

struct ParsedFile {
  // The lines exactly as in the file, each with its own line end (the last one may have
  // none). A write replaces or inserts whole lines and keeps the bytes of every other line,
  // whatever their encoding.
  QList<QByteArray> raw;
  QList<Line> lines;  // what each line means, read as UTF-8
  QByteArray eol = "\n";  // the line end of lines the writer adds
  Stamp stamp;  // the file's when it was read or written
  // first section of each name -> (first key of each name -> value)
  QHash<QString, QHash<QString, QString>> lookup;
};

QHash<QString, ParsedFile> gCache;
QSet<QString> gRefused;  // files whose refusal was logged, so it is logged once

Line classify(const QString& raw) {
  Line line;
  const QString t = raw.trimmed();
  if (t.startsWith(u'[')) {
    const qsizetype close = t.indexOf(u']');
    if (close > 0) {
      line.kind = Line::Section;
      line.name = t.mid(1, close - 1).trimmed();
    }
    return line;
  }
  if (t.startsWith(u';')) return line;
  const qsizetype eq = t.indexOf(u'=');
  if (eq > 0) {
    line.kind = Line::Key;
    line.name = t.left(eq).trimmed();
    line.value = t.mid(eq + 1).trimmed();
  }
  return line;
}

void buildLookup(ParsedFile& pf) {
  pf.lookup.clear();
  QHash<QString, QString>* current = nullptr;
  for (const Line& l : pf.lines) {
    if (l.kind == Line::Section) {
      const QString k = l.name.toLower();
      current = pf.lookup.contains(k) ? nullptr : &pf.lookup[k];
    } else if (l.kind == Line::Key && current) {
      const QString k = l.name.toLower();
      if (!current->contains(k)) current->insert(k, l.value);
    }
  }
}

ParsedFile parseBytes(const QByteArray& content) {
  ParsedFile pf;
  if (content.contains("\r\n")) pf.eol = "\r\n";
  for (qsizetype at = 0; at < content.size();) {
    const qsizetype nl = content.indexOf('\n', at);
    const qsizetype next = nl < 0 ? content.size() : nl + 1;
    pf.raw.append(content.mid(at, next - at));
    at = next;
  }
  for (const QByteArray& raw : pf.raw) pf.lines.append(classify(QString::fromUtf8(raw)));
  buildLookup(pf);
  return pf;
}

void refuse(const QString& path, const QString& why) {
  if (!gRefused.contains(path))
    qWarning().noquote() << "settings: cannot read" << why << "- the defaults apply";
  gRefused.insert(path);
}

// The parsed file, read again when it changed on disk: each read asks for the file's status
// once and parses the file only when its stamp is not the one kept. nullptr when there is no
// file, or when it cannot be read (not a regular file, no access), which is logged.
const ParsedFile* load(const QString& path) {
  bool regular = false;
  const std::optional<Stamp> stamp = stampOf(path, &regular);
  if (!stamp) {
    gCache.remove(path);
    return nullptr;
  }
  if (!regular) {
    gCache.remove(path);
    refuse(path, path + QStringLiteral(": not a regular file"));
    return nullptr;
  }
  auto it = gCache.find(path);
  if (it != gCache.end() && it->stamp == *stamp) return &*it;
  QByteArray content;
  files::Refusal refusal;
  if (!files::readWhole(path, content, &refusal)) {
    gCache.remove(path);
    refuse(path, files::describe(path, refusal));
    return nullptr;
  }
  gRefused.remove(path);
  ParsedFile pf = parseBytes(content);
  // (a file changed between the status and the read is read again at the next read)
  pf.stamp = *stamp;
  return &*gCache.insert(path, std::move(pf));
}

// A line the writer adds or replaces, with the given line end.
QByteArray lineBytes(const QString& text, const QByteArray& end) { return text.toUtf8() + end; }

QByteArray lineEnd(const QByteArray& raw) {
  if (raw.endsWith("\r\n")) return "\r\n";
  if (raw.endsWith('\n')) return "\n";
  return {};
}

QString cut(const QString& text, int size) {
  if (size <= 1) return {};
  return text.left(size - 1);
}

// [section] key of a parsed text (none: no file), by the reading rules above.
QString lookUp(const ParsedFile* pf, const QString& section, const QString& key, const QString& defaultValue,
               int size) {
  if (pf) {
    const auto sec = pf->lookup.constFind(section.trimmed().toLower());
    if (sec != pf->lookup.cend()) {
      const auto val = sec->constFind(key.trimmed().toLower());
      if (val != sec->cend()) return cut(*val, size);
    }
  }
  return cut(defaultValue.trimmed(), size);
}

}  // namespace

bool validSectionName(const QString& name) {
  return !name.trimmed().isEmpty() && !name.contains(u']') && !name.contains(u'\n') &&
         !name.contains(u'\r');
}

bool validKeyName(const QString& name) {
  const QString t = name.trimmed();
  return !t.isEmpty() && !t.contains(u'=') && !t.contains(u'\n') && !t.contains(u'\r') &&
         !t.startsWith(u'[') && !t.startsWith(u';');
}

bool validValue(const QString& value) {
  return !value.contains(u'\n') && !value.contains(u'\r');
}

void forgetCachedFiles() { gCache.clear(); }

QString readString(const QString& file, const QString& section, const QString& key,
                   const QString& defaultValue, int size) {
  return lookUp(load(file), section, key, defaultValue, size);
}

struct Text::Parsed : ParsedFile {};

Text::Text(const QByteArray& content) : parsed_(std::make_unique<Parsed>(Parsed{parseBytes(content)})) {}

Text::~Text() = default;

QString Text::readString(const QString& section, const QString& key, const QString& defaultValue, int size) const {
  return lookUp(parsed_.get(), section, key, defaultValue, size);
}

bool writeString(const QString& file, const QString& section, const QString& key,
                 const QString& value, QString* why) {
  const auto fail = [why](const QString& reason) {
    if (why) *why = reason;
    return false;
  };
  if (!validSectionName(section) || !validKeyName(key) || !validValue(value))
    return fail(QStringLiteral("the name or value would change the file's structure"));

  ParsedFile pf;
  if (const ParsedFile* existing = load(file)) {
    pf = *existing;
  } else if (QFileInfo::exists(file)) {
    // there but unreadable: never replace what we could not read
    return fail(file + QStringLiteral(": cannot be read"));
  }

  const QString wantSection = section.trimmed().toLower();
  const QString wantKey = key.trimmed().toLower();
  const QString newLine = key.trimmed() + u'=' + value.trimmed();
  // A line added after the file's last one: that line gets its line end first.
  const auto endLastLine = [&pf] {
    if (!pf.raw.isEmpty() && lineEnd(pf.raw.last()).isEmpty()) pf.raw.last() += pf.eol;
  };

  qsizetype sectionAt = -1;
  for (qsizetype i = 0; i < pf.lines.size(); ++i) {
    if (pf.lines[i].kind == Line::Section && pf.lines[i].name.toLower() == wantSection) {
      sectionAt = i;
      break;
    }
  }
  // The lines' meanings change with the lines, so that what was written is kept without
  // reading it back.
  const auto put = [&pf](qsizetype at, const QString& text, const QByteArray& end, bool replace) {
    if (replace) {
      pf.raw[at] = lineBytes(text, end);
      pf.lines[at] = classify(text);
    } else {
      pf.raw.insert(at, lineBytes(text, end));
      pf.lines.insert(at, classify(text));
    }
  };
  if (sectionAt < 0) {
    endLastLine();
    put(pf.raw.size(), u'[' + section.trimmed() + u']', pf.eol, false);
    put(pf.raw.size(), newLine, pf.eol, false);
  } else {
    qsizetype insertAt = sectionAt + 1;  // after the section's last non-blank line
    qsizetype keyAt = -1;
    for (qsizetype i = sectionAt + 1; i < pf.lines.size(); ++i) {
      if (pf.lines[i].kind == Line::Section) break;
      if (pf.lines[i].kind == Line::Key && pf.lines[i].name.toLower() == wantKey) {
        keyAt = i;
        break;
      }
      if (!pf.raw[i].trimmed().isEmpty()) insertAt = i + 1;
    }
    if (keyAt >= 0) {
      put(keyAt, newLine, lineEnd(pf.raw[keyAt]), true);
    } else {
      if (insertAt == pf.raw.size()) endLastLine();
      put(insertAt, newLine, pf.eol, false);
    }
  }

  // A settings file holds the access codes: one made here is its user's alone; one that
  // exists keeps its mode.
  files::Refusal failure;
  if (!files::saveWhole(file, pf.raw.join(), &failure,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    return fail(files::describe(file, failure));
  // What was written is what the next read finds, unless the file changes meanwhile.
  bool regular = false;
  const std::optional<Stamp> stamp = stampOf(file, &regular);
  if (!stamp || !regular) {
    gCache.remove(file);
    return true;
  }
  buildLookup(pf);
  pf.stamp = *stamp;
  gCache.insert(file, std::move(pf));
  return true;
}

}  // namespace platform::ini
