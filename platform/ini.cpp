#include "platform/ini.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

namespace platform::ini {
namespace {

struct Line {
  enum Kind { Other, Section, Key } kind = Other;
  QString name;   // section or key name as written, trimmed
  QString value;  // key value, trimmed
};

struct ParsedFile {
  QStringList text;   // the lines exactly as in the file, without their line ends
  QList<Line> lines;  // what each line means
  QString eol = QStringLiteral("\n");
  QDateTime modified;
  qint64 size = -1;
  // first section of each name -> (first key of each name -> value)
  QHash<QString, QHash<QString, QString>> lookup;
};

QHash<QString, ParsedFile> gCache;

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

ParsedFile parseText(const QString& content) {
  ParsedFile pf;
  if (content.contains(QStringLiteral("\r\n"))) pf.eol = QStringLiteral("\r\n");
  QString body = content;
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (body.endsWith(u'\n')) body.chop(1);
  if (!content.isEmpty()) pf.text = body.split(u'\n');
  for (const QString& raw : pf.text) pf.lines.append(classify(raw));
  buildLookup(pf);
  return pf;
}

// The parsed file, read again when it changed on disk. nullptr when the file cannot be read.
const ParsedFile* load(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) {
    gCache.remove(path);
    return nullptr;
  }
  auto it = gCache.find(path);
  if (it != gCache.end() && it->modified == info.lastModified() && it->size == info.size())
    return &*it;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return nullptr;
  ParsedFile pf = parseText(QString::fromUtf8(f.readAll()));
  pf.modified = info.lastModified();
  pf.size = info.size();
  return &*gCache.insert(path, std::move(pf));
}

QString cut(const QString& text, int size) {
  if (size <= 1) return {};
  return text.left(size - 1);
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
  if (const ParsedFile* pf = load(file)) {
    const auto sec = pf->lookup.constFind(section.trimmed().toLower());
    if (sec != pf->lookup.cend()) {
      const auto val = sec->constFind(key.trimmed().toLower());
      if (val != sec->cend()) return cut(*val, size);
    }
  }
  return cut(defaultValue.trimmed(), size);
}

bool writeString(const QString& file, const QString& section, const QString& key,
                 const QString& value) {
  if (!validSectionName(section) || !validKeyName(key) || !validValue(value)) return false;

  ParsedFile pf;
  if (const ParsedFile* existing = load(file)) {
    pf = *existing;
  } else if (QFileInfo::exists(file)) {
    return false;  // there but unreadable: never replace what we could not read
  }

  const QString wantSection = section.trimmed().toLower();
  const QString wantKey = key.trimmed().toLower();
  const QString newLine = key.trimmed() + u'=' + value.trimmed();

  qsizetype sectionAt = -1;
  for (qsizetype i = 0; i < pf.lines.size(); ++i) {
    if (pf.lines[i].kind == Line::Section && pf.lines[i].name.toLower() == wantSection) {
      sectionAt = i;
      break;
    }
  }
  if (sectionAt < 0) {
    pf.text.append(u'[' + section.trimmed() + u']');
    pf.text.append(newLine);
  } else {
    qsizetype insertAt = sectionAt + 1;  // after the section's last non-blank line
    qsizetype keyAt = -1;
    for (qsizetype i = sectionAt + 1; i < pf.lines.size(); ++i) {
      if (pf.lines[i].kind == Line::Section) break;
      if (pf.lines[i].kind == Line::Key && pf.lines[i].name.toLower() == wantKey) {
        keyAt = i;
        break;
      }
      if (!pf.text[i].trimmed().isEmpty()) insertAt = i + 1;
    }
    if (keyAt >= 0)
      pf.text[keyAt] = newLine;
    else
      pf.text.insert(insertAt, newLine);
  }

  const QString content = pf.text.join(pf.eol) + pf.eol;
  const QByteArray bytes = content.toUtf8();

  QSaveFile out(file);
  out.setDirectWriteFallback(true);
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (out.write(bytes) != bytes.size() || !out.commit()) return false;
  gCache.remove(file);
  return true;
}

}  // namespace platform::ini
