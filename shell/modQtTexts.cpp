/*
 * Maps the UI language numbers to locales and installs Qt's qtbase translation for the two Chinese
 * languages. At most one translator stays installed, because each load first removes the previous
 * one.
 */
#include "shell/modQtTexts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace modQtTexts {

QLocale UiLocale(int language) {
  if (language == 1) return QLocale(QLocale::Chinese, QLocale::China);
  if (language == 2) return QLocale(QLocale::Chinese, QLocale::Taiwan);
  // Any other number, 3 or out of range, gives en_US.
  return QLocale(QLocale::English, QLocale::UnitedStates);
}

bool LoadQtTranslations(int language) {
  static std::unique_ptr<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  // English or an unknown number leaves no translator, and that counts as success.
  if (language != 1 && language != 2) return true;
  const QLocale locale = UiLocale(language);
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // If the load fails, the earlier translator is already gone, so Qt's texts fall back to English.
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
    qWarning().noquote() << "Qt's own texts stay English: no translation" << locale.name()
                         << "in" << folder;
    return false;
  }
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  return true;
}

}  // namespace modQtTexts
