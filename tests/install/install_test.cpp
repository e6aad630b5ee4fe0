// The install of this build: `cmake --install` into a temporary folder, the installed program
// started from its read-only folder as a user starts it, and the Debian package read back.
#include "platform/ini.h"
#include "support/testing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kBuild = QStringLiteral(BUILD_DIR);
const QString kSource = QStringLiteral(SOURCE_DIR);

// A user other than root, for starting the program when the tests run as root (root may
// write anywhere, so its program would not take the per-user places).
constexpr uid_t kNobody = 65534;

struct Result {
  int code = -1;
  QString output;
};

Result run(const QString& program, const QStringList& args,
           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    return {-1, QStringLiteral("timed out: ") + QString::fromLocal8Bit(p.readAll())};
  }
  const int code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return {code, QString::fromLocal8Bit(p.readAll())};
}

mode_t modeOf(const QString& path) {
  struct stat st {};
  return ::stat(qPrintable(path), &st) == 0 ? (st.st_mode & 07777) : 0;
}

QList<int> iconSizes() {
  QList<int> sizes;
  for (const QString& s : QStringLiteral(ICON_SIZES).split(u',')) sizes.append(s.toInt());
  return sizes;
}

QString iconPath(int size) {
  return QStringLiteral("share/icons/hicolor/%1x%1/apps/talvex.png").arg(size);
}

// What the program's folder must hold, and nothing else: the program, the shipped files as
// the sources hold them, the desktop entry and the icons.
QStringList expectedFiles() {
  QStringList files{QStringLiteral("talvex"), QStringLiteral("share/applications/talvex.desktop")};
  const QDir resources(kSource + QStringLiteral("/resources"));
  for (QDirIterator it(resources.path(), QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString name = resources.relativeFilePath(it.next());
    if (name != QLatin1String("CMakeLists.txt") && !name.endsWith(QLatin1String("README.md")))
      files.append(name);
  }
  for (int size : iconSizes()) files.append(iconPath(size));
  files.sort();
  return files;
}

// Every file and link under a folder, by path relative to it, with its contents.
QMap<QString, QByteArray> snapshot(const QString& folder) {
  QMap<QString, QByteArray> files;
  const QDir root(folder);
  for (QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    files.insert(root.relativeFilePath(path), testing_support::readFile(path));
  }
  return files;
}

void setWritable(const QString& folder, bool writable) {
  const auto change = [writable](const QString& path) {
    QFileInfo info(path);
    if (info.isSymLink()) return;
    const mode_t write = S_IWUSR | S_IWGRP | S_IWOTH;
    struct stat st {};
    ASSERT_EQ(::stat(qPrintable(path), &st), 0) << qPrintable(path);
    ASSERT_EQ(::chmod(qPrintable(path), writable ? (st.st_mode | S_IWUSR) : (st.st_mode & ~write)),
              0);
  };
  for (QDirIterator it(folder,
                       QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                       QDirIterator::Subdirectories);
       it.hasNext();)
    change(it.next());
  change(folder);
}

// `cmake --install` of this build into <temporary>/talvex, with the links into
// <temporary>/system.
class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    // others may enter, so a program started as another user reaches its folder
    ASSERT_EQ(::chmod(qPrintable(tmp.path()), 0755), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVEX_SYSTEM_PREFIX"), system());
    env.remove(QStringLiteral("DESTDIR"));
    const Result install =
        run(QStringLiteral(CMAKE_COMMAND),
            {QStringLiteral("--install"), kBuild, QStringLiteral("--prefix"), prefix()}, env);
    ASSERT_EQ(install.code, 0) << qPrintable(install.output);
  }

  void TearDown() override {
    if (QFileInfo::exists(prefix())) setWritable(prefix(), true);  // so it can be removed
  }

  QString prefix(const QString& name = QString()) const {
    return tmp.filePath(QStringLiteral("talvex")) + (name.isEmpty() ? QString() : u'/' + name);
  }
  QString system(const QString& name = QString()) const {
    return tmp.filePath(QStringLiteral("system")) + (name.isEmpty() ? QString() : u'/' + name);
  }

  QTemporaryDir tmp;
};

TEST_F(Installed, TheFolderHoldsTheProgramAndTheShippedFilesAndNothingElse) {
  const QMap<QString, QByteArray> files = snapshot(prefix());
  EXPECT_EQ(QStringList(files.keys()), expectedFiles());
  for (const QString& name : expectedFiles()) {
    const QFileInfo source(kSource + QStringLiteral("/resources/") + name);
    if (source.exists()) {
      EXPECT_EQ(files.value(name), testing_support::readFile(source.filePath()))
          << qPrintable(name);
    }
  }
  // firmware/ is there for the firmware images, of which none is shipped
  EXPECT_TRUE(QFileInfo(prefix(QStringLiteral("firmware"))).isDir());
  EXPECT_FALSE(QFileInfo::exists(prefix(QStringLiteral("Data"))));

  // every user may read the files and start the program; only their owner may change them
  for (const QString& name : expectedFiles()) {
    const QFile::Permissions p = QFileInfo(prefix(name)).permissions();
    EXPECT_TRUE(p & QFile::ReadOther) << qPrintable(name);
    EXPECT_FALSE(p & (QFile::WriteGroup | QFile::WriteOther)) << qPrintable(name);
  }
  EXPECT_TRUE(QFileInfo(prefix(QStringLiteral("talvex"))).permissions() & QFile::ExeOther);
}

TEST_F(Installed, TheCommandTheDesktopEntryAndTheIconsAreLinkedIntoTheSystemPrefix) {
  EXPECT_EQ(QFileInfo(system(QStringLiteral("bin/talvex"))).symLinkTarget(),
            prefix(QStringLiteral("talvex")));
  EXPECT_EQ(QFileInfo(system(QStringLiteral("share/applications/talvex.desktop"))).symLinkTarget(),
            prefix(QStringLiteral("share/applications/talvex.desktop")));
  for (int size : iconSizes()) {
    const QFileInfo link(system(iconPath(size)));
    EXPECT_EQ(link.symLinkTarget(), prefix(iconPath(size)));
    const QImage icon(link.filePath());
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    EXPECT_TRUE(icon.hasAlphaChannel()) << size;
  }

  const QString entry = system(QStringLiteral("share/applications/talvex.desktop"));
  const Result valid = run(QStringLiteral("desktop-file-validate"), {entry});
  EXPECT_EQ(valid.code, 0) << qPrintable(valid.output);
  EXPECT_TRUE(valid.output.isEmpty()) << qPrintable(valid.output);
  const auto value = [&](const char* key) {
    return platform::ini::readString(entry, "Desktop Entry", QString::fromLatin1(key), "", 1000);
  };
  EXPECT_EQ(value("Exec"), "talvex");  // the linked command
  EXPECT_EQ(value("Icon"), "talvex");  // the linked icons
  for (const char* key : {"Name", "Comment", "Comment[zh_CN]", "Comment[zh_TW]"})
    EXPECT_FALSE(value(key).isEmpty()) << key;
}

// The program started through the linked command from its folder, which the user may not
// write, with a home folder of its own: the settings file and the Data folder are made in the
// user's folders, the folder stays as it was, and the main window shows.
TEST_F(Installed, TheProgramRunsFromItsReadOnlyFolderWithTheUsersOwnSettingsAndData) {
  // the shipped settings file points the ports at missing devices, so no real port is opened
  for (int port = 1; port <= 16; ++port)
    ASSERT_TRUE(platform::ini::writeString(prefix(QStringLiteral("dravenk.def")), "Config",
                                           QStringLiteral("Device%1").arg(port),
                                           tmp.filePath(QStringLiteral("nodevice%1").arg(port))));
  setWritable(prefix(), false);
  const QMap<QString, QByteArray> before = snapshot(prefix());

  const QString home = tmp.filePath(QStringLiteral("home"));
  const QString probe = tmp.filePath(QStringLiteral("probe"));
  const QString plugins = tmp.filePath(QStringLiteral("plugins/generic"));
  ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(probe) && QDir().mkpath(plugins));
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(WINDOW_PROBE), plugins + QStringLiteral("/window_probe.so")));
  QString program = system(QStringLiteral("bin/talvex"));
  QStringList args;
  if (::geteuid() == 0) {
    for (const QString& own : {home, probe})
      ASSERT_EQ(::chown(qPrintable(own), kNobody, kNobody), 0);
    args = {QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
            QStringLiteral("--clear-groups"), QStringLiteral("--"), program};
    program = QStringLiteral("setpriv");
  }

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home);
  for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
    env.remove(QString::fromLatin1(var));
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("QT_PLUGIN_PATH"), tmp.filePath(QStringLiteral("plugins")));
  env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("talvexprobe"));
  env.insert(QStringLiteral("TALVEX_PROBE_OUT"), probe);
  const Result started = run(program, args, env);
  ASSERT_EQ(started.code, 0) << qPrintable(started.output);

  // the main window alone, no error box
  const QStringList shown =
      QString::fromUtf8(testing_support::readFile(probe + QStringLiteral("/windows.txt")))
          .split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(shown.size(), 1) << qPrintable(shown.join(u'\n')) << qPrintable(started.output);
  EXPECT_TRUE(shown.first().startsWith(QStringLiteral("mdifrmMain\tTalvex ")))
      << qPrintable(shown.first());
  const QImage picture(probe + QStringLiteral("/main.png"));
  EXPECT_FALSE(picture.isNull());
  QDir().mkpath(kBuild + QStringLiteral("/screenshots"));
  picture.save(kBuild + QStringLiteral("/screenshots/installed_program.png"));

  const QString settings = home + QStringLiteral("/.config/Talvex/dravenk.def");
  ASSERT_TRUE(QFileInfo::exists(settings));
  // the settings (with the access codes) and the data are the user's alone: the file as the
  // first start made it and wrote it again (FirRun, Language), and the folders made for them
  EXPECT_EQ(modeOf(settings), 0600u);
  for (const char* made : {"/.config", "/.config/Talvex", "/.local", "/.local/share",
                           "/.local/share/Talvex", "/.local/share/Talvex/Data"})
    EXPECT_EQ(modeOf(home + QLatin1String(made)), 0700u) << made;
  EXPECT_EQ(platform::ini::readString(settings, "Config", "Device1", "", 300),
            tmp.filePath(QStringLiteral("nodevice1")));  // made from the shipped file...
  EXPECT_EQ(platform::ini::readString(settings, "Setting", "FirRun", "", 9), "0");  // ...and used
  EXPECT_TRUE(QFileInfo(home + QStringLiteral("/.local/share/Talvex/Data")).isDir());
  EXPECT_EQ(snapshot(prefix()), before);
}

// The Debian package of this build, made by cpack into a temporary folder.
TEST(Package, HoldsItsOwnFolderAndTheLinksAndNeedsQtsRuntimeOnly) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const Result made =
      run(QStringLiteral(CPACK_COMMAND),
          {QStringLiteral("--config"), kBuild + QStringLiteral("/CPackConfig.cmake"),
           QStringLiteral("-B"), tmp.path()});
  ASSERT_EQ(made.code, 0) << qPrintable(made.output);
  const QStringList debs = QDir(tmp.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
  ASSERT_EQ(debs.size(), 1) << qPrintable(made.output);
  const QString deb = tmp.filePath(debs.first());

  const auto field = [&deb](const char* name) {
    const Result r = run(QStringLiteral("dpkg-deb"),
                         {QStringLiteral("--field"), deb, QString::fromLatin1(name)});
    EXPECT_EQ(r.code, 0) << qPrintable(r.output);
    return r.output.trimmed();
  };
  EXPECT_EQ(field("Package"), QStringLiteral("talvex"));
  const QString depends = field("Depends");
  for (const char* library : {"libqt6core6", "libqt6gui6", "libqt6widgets6"})
    EXPECT_TRUE(depends.contains(
        QRegularExpression(QStringLiteral("(^|, )%1(t64)? \\(").arg(QLatin1String(library)))))
        << library << " in " << qPrintable(depends);
  EXPECT_FALSE(depends.contains(QStringLiteral("-dev"))) << qPrintable(depends);
  // Qt's own dialogs in Chinese need Qt's translations, the Chinese texts a font
  const QStringList recommends = field("Recommends").split(QStringLiteral(", "));
  EXPECT_TRUE(recommends.contains(QStringLiteral("qt6-translations-l10n")))
      << qPrintable(recommends.join(u','));
  EXPECT_TRUE(recommends.contains(QStringLiteral("fonts-wqy-microhei | fonts-noto-cjk")))
      << qPrintable(recommends.join(u','));

  const Result contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
  ASSERT_EQ(contents.code, 0) << qPrintable(contents.output);
  QStringList files, links, folders, notRoot;
  for (const QString& line : contents.output.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
    ASSERT_GE(f.size(), 6) << qPrintable(line);
    if (f[1] != QLatin1String("root/root")) notRoot.append(line);
    const QString path = f.mid(5).join(u' ');
    if (f[0].startsWith(u'-')) files.append(path);
    if (f[0].startsWith(u'l')) links.append(path);
    if (f[0].startsWith(u'd')) folders.append(path);
  }
  EXPECT_TRUE(notRoot.isEmpty()) << qPrintable(notRoot.join(u'\n'));
  // of /opt, the package holds its own folder alone (not /opt itself, which others share)
  EXPECT_FALSE(folders.contains(QStringLiteral("./opt/")));
  EXPECT_TRUE(folders.contains(QStringLiteral("./opt/talvex/")));
  for (const QString& folder : folders)
    EXPECT_TRUE(folder == QLatin1String("./") || folder.startsWith(QLatin1String("./opt/talvex/")) ||
                folder.startsWith(QLatin1String("./usr/")))
        << qPrintable(folder);
  QStringList expected;
  for (const QString& name : expectedFiles())
    expected.append(QStringLiteral("./opt/talvex/") + name);
  files.sort();
  EXPECT_EQ(files, expected);
  QStringList expectedLinks{QStringLiteral("./usr/bin/talvex -> /opt/talvex/talvex"),
                            QStringLiteral("./usr/share/applications/talvex.desktop -> "
                                           "/opt/talvex/share/applications/talvex.desktop")};
  for (int size : iconSizes())
    expectedLinks.append(QStringLiteral("./usr/%1 -> /opt/talvex/%1").arg(iconPath(size)));
  links.sort();
  expectedLinks.sort();
  EXPECT_EQ(links, expectedLinks);

  // no maintainer script: installing the package does nothing beyond putting its files in place
  const QString control = tmp.filePath(QStringLiteral("control"));
  const Result extracted =
      run(QStringLiteral("dpkg-deb"), {QStringLiteral("--control"), deb, control});
  ASSERT_EQ(extracted.code, 0) << qPrintable(extracted.output);
  EXPECT_EQ(QDir(control).entryList(QDir::Files),
            (QStringList{QStringLiteral("control"), QStringLiteral("md5sums")}));

  // Installed and removed by dpkg in a system folder of the test's own, where another program
  // has its folder in /opt too: the removal takes the package's folder and links, leaves /opt
  // and says nothing about it.
  if (::geteuid() != 0) return;  // dpkg sets the files' owners
  const QString root = tmp.filePath(QStringLiteral("root"));
  for (const char* folder : {"/var/lib/dpkg/info", "/var/lib/dpkg/updates", "/opt/other"})
    ASSERT_TRUE(QDir().mkpath(root + QLatin1String(folder)));
  ASSERT_TRUE(testing_support::writeFile(root + QStringLiteral("/var/lib/dpkg/status"), ""));
  ASSERT_TRUE(testing_support::writeFile(root + QStringLiteral("/opt/other/file"), "other"));
  // dpkg looks for the system's tools (ldconfig) on the PATH
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PATH"),
             env.value(QStringLiteral("PATH")) + QStringLiteral(":/usr/sbin:/sbin"));
  const Result installed =
      run(QStringLiteral("dpkg"),
          {QStringLiteral("--root=") + root, QStringLiteral("--force-depends"),
           QStringLiteral("-i"), deb},
          env);
  ASSERT_EQ(installed.code, 0) << qPrintable(installed.output);
  EXPECT_TRUE(QFileInfo(root + QStringLiteral("/opt/talvex/talvex")).isExecutable());
  EXPECT_EQ(QFileInfo(root + QStringLiteral("/usr/bin/talvex")).symLinkTarget(),
            QStringLiteral("/opt/talvex/talvex"));
  const Result removed =
      run(QStringLiteral("dpkg"),
          {QStringLiteral("--root=") + root, QStringLiteral("-r"), QStringLiteral("talvex")}, env);
  ASSERT_EQ(removed.code, 0) << qPrintable(removed.output);
  EXPECT_FALSE(removed.output.contains(QStringLiteral("warning"))) << qPrintable(removed.output);
  EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/opt/talvex")));
  EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/usr/bin/talvex")));
  EXPECT_EQ(testing_support::readFile(root + QStringLiteral("/opt/other/file")), "other");
}

}  // namespace
