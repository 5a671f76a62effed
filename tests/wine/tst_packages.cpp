// The installer and the MSI as a school's administrator uses them: a silent install puts the
// zip's files into C:\Program Files\if-demo, one uninstall entry that says the version, and a
// Start-menu shortcut whose target is the installed program and which starts it; a newer
// version replaces an older one, unless the older one is running; the silent uninstall leaves
// no file and no registry key behind. Each test runs in a Wine prefix of its own (own-prefix.sh), as on a fresh machine.

#include "support/program_texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <windows.h>
#include <knownfolders.h>
#include <msi.h>
#include <shlobj.h>
#include <tlhelp32.h>

using namespace Qt::StringLiterals;

namespace {

const QString Version = QStringLiteral(VERSION);
const QString OlderVersion = QStringLiteral(OLDER_VERSION);
const QString InstallDir = u"C:/Program Files/if-demo"_s;
const QString UninstallKey = u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"_s;

QString package(const QString &kind, const QString &version)
{
    const QString dir = version == Version ? QStringLiteral(PACKAGES) : QStringLiteral(OLDER);
    return QDir::toNativeSeparators(u"%1/if-demo-%2-win64.%3"_s.arg(dir, version, kind == u"msi" ? u"msi"_s : u"exe"_s));
}

QString installCommand(const QString &kind, const QString &version)
{
    return kind == u"msi" ? u"msiexec /i \"%1\" /qn"_s.arg(package(kind, version))
                          : u"\"%1\" /S"_s.arg(package(kind, version));
}

const wchar_t *wide(const QString &s) { return reinterpret_cast<const wchar_t *>(s.utf16()); }

QString imageOf(DWORD pid)
{
    QString image;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
        wchar_t name[MAX_PATH];
        DWORD size = MAX_PATH;
        if (QueryFullProcessImageNameW(process, 0, name, &size))
            image = QDir::fromNativeSeparators(QString::fromWCharArray(name, int(size)));
        CloseHandle(process);
    }
    return image;
}

// Whether a process runs from under the folder (the NSIS uninstaller's copy of itself).
bool runningFrom(const QString &folder)
{
    bool found = false;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry))
        found = imageOf(entry.th32ProcessID).startsWith(folder, Qt::CaseInsensitive);
    CloseHandle(snapshot);
    return found;
}

// Starts a command line; its process.
HANDLE start(const QString &commandLine)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    std::wstring line = commandLine.toStdWString();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return nullptr;
    CloseHandle(info.hThread);
    return info.hProcess;
}

// Runs a command line to its end; its exit code.
int run(const QString &commandLine)
{
    HANDLE process = start(commandLine);
    if (!process)
        return -1;
    WaitForSingleObject(process, 120000);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return int(code);
}

// ---- what is on the machine --------------------------------------------------------------

QString value(HKEY key, const QString &name)
{
    wchar_t data[1024] = {};
    DWORD size = sizeof data - sizeof(wchar_t);
    if (RegGetValueW(key, nullptr, wide(name), RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(data);
}

QStringList subkeys(HKEY key)
{
    QStringList names;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        DWORD size = 256;
        if (RegEnumKeyExW(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names << QString::fromWCharArray(name, int(size));
    }
    return names;
}

void listKeys(HKEY root, const QString &path, QStringList &out)
{
    HKEY key;
    if (RegOpenKeyExW(root, wide(path), 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return;
    out << path;
    for (const QString &name : subkeys(key))
        listKeys(root, path + u'\\' + name, out);
    RegCloseKey(key);
}

QString knownFolder(REFKNOWNFOLDERID id)
{
    QString path;
    wchar_t *found = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &found)))
        path = QDir::fromNativeSeparators(QString::fromWCharArray(found));
    CoTaskMemFree(found);
    return path;
}

// The user's folders that Wine links to the home folder outside the prefix.
const QStringList &linkedFolders()
{
    static const QStringList folders = [] {
        QStringList all;
        for (REFKNOWNFOLDERID id : {FOLDERID_Desktop, FOLDERID_Documents, FOLDERID_Downloads, FOLDERID_Music,
                                    FOLDERID_Pictures, FOLDERID_Videos, FOLDERID_Templates})
            all << knownFolder(id).toLower();
        return all;
    }();
    return folders;
}

// The files and folders under the folder, relative to it ("/name").
QStringList listFiles(const QString &root, const QString &below = {})
{
    QStringList files;
    const QFileInfoList entries = QDir(root + below).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString path = below + u'/' + entry.fileName();
        if (linkedFolders().contains(entry.absoluteFilePath().toLower()))
            continue;
        files << path;
        if (entry.isDir())
            files << listFiles(root, path);
    }
    return files;
}

struct Machine {
    QStringList files, keys;
};

// The files of the machine's folders and the user's application data (Wine links the user's
// documents, desktop and the like to the home folder outside the prefix), and the registry's
// keys of the machine and the user but Wine's own.
Machine machine()
{
    Machine m;
    for (const QString &root : {u"C:/Program Files"_s, u"C:/Program Files (x86)"_s, u"C:/ProgramData"_s,
                                u"C:/windows"_s, u"C:/users/Public"_s, QDir::homePath() + u"/AppData"_s})
        for (const QString &file : listFiles(root))
            m.files << root + file;
    QStringList machineKeys, userKeys;
    listKeys(HKEY_LOCAL_MACHINE, u"Software"_s, machineKeys);
    listKeys(HKEY_CURRENT_USER, u"Software"_s, userKeys);
    for (const QString &k : machineKeys)
        m.keys << u"HKLM\\"_s + k;
    for (const QString &k : userKeys)
        m.keys << u"HKCU\\"_s + k;
    // Wine's own state (a window shown writes some), no program's.
    m.keys.removeIf([](const QString &k) { return k.section(u'\\', 2, 2) == u"Wine"; });
    return m;
}

QString difference(const QStringList &before, const QStringList &after)
{
    const QSet<QString> was(before.begin(), before.end()), is(after.begin(), after.end());
    QStringList lines;
    for (const QString &s : is - was)
        lines << u"left: "_s + s;
    for (const QString &s : was - is)
        lines << u"gone: "_s + s;
    lines.sort();
    return lines.join(u'\n');
}

struct Entry {
    QString key, version, publisher, icon, uninstall, quietUninstall;
};

// The uninstall entries named if-demo, as Apps & features lists them.
QList<Entry> entries()
{
    QList<Entry> found;
    HKEY all;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(UninstallKey), 0, KEY_READ | KEY_WOW64_64KEY, &all) != ERROR_SUCCESS)
        return found;
    for (const QString &name : subkeys(all)) {
        HKEY key;
        if (RegOpenKeyExW(all, wide(name), 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
            continue;
        if (value(key, u"DisplayName"_s) == u"if-demo") {
            Entry entry{name, value(key, u"DisplayVersion"_s), value(key, u"Publisher"_s),
                        value(key, u"DisplayIcon"_s), value(key, u"UninstallString"_s),
                        value(key, u"QuietUninstallString"_s)};
            // An MSI's icon is the product's, kept by Windows Installer.
            wchar_t icon[MAX_PATH] = {};
            DWORD size = MAX_PATH;
            if (entry.icon.isEmpty()
                && MsiGetProductInfoW(wide(name), INSTALLPROPERTY_PRODUCTICON, icon, &size) == ERROR_SUCCESS)
                entry.icon = QString::fromWCharArray(icon, int(size));
            found << entry;
        }
        RegCloseKey(key);
    }
    RegCloseKey(all);
    return found;
}

QString folder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, csidl, nullptr, 0, path);
    return QDir::fromNativeSeparators(QString::fromWCharArray(path));
}

// The program's shortcuts in the Start menu, the machine's and the user's (Wine's msi puts a
// machine's shortcut into the user's).
QStringList shortcuts()
{
    QStringList found;
    for (int csidl : {CSIDL_COMMON_PROGRAMS, CSIDL_PROGRAMS}) {
        QDirIterator it(folder(csidl), {u"if-demo.lnk"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
    }
    return found;
}

QString shortcutTarget(const QString &lnk)
{
    QString target;
    IShellLinkW *link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void **>(&link)))) {
        IPersistFile *file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))) {
            wchar_t path[MAX_PATH] = {};
            if (SUCCEEDED(file->Load(wide(QDir::toNativeSeparators(lnk)), STGM_READ))
                && SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, 0)))
                target = QDir::fromNativeSeparators(QString::fromWCharArray(path));
            file->Release();
        }
        link->Release();
    }
    return target;
}

// The visible window with the program's title of a process started from the image.
HWND programWindow(const QString &image)
{
    struct Search {
        QString image;
        HWND found = nullptr;
    } search{image};
    EnumWindows([](HWND w, LPARAM p) -> BOOL {
        auto *s = reinterpret_cast<Search *>(p);
        wchar_t text[256] = {};
        GetWindowTextW(w, text, 256);
        RECT r = {};
        GetWindowRect(w, &r);
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        if (IsWindowVisible(w) && QString::fromWCharArray(text) == Title && r.right > r.left
            && r.bottom > r.top && imageOf(pid).compare(s->image, Qt::CaseInsensitive) == 0) {
            s->found = w;
            return FALSE;
        }
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Closes the window and waits for its process to end.
bool closeProgram(HWND window)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    PostMessageW(window, WM_CLOSE, 0, 0);
    const bool ended = process && WaitForSingleObject(process, 15000) == WAIT_OBJECT_0;
    if (process)
        CloseHandle(process);
    return ended;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class PackagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(SUCCEEDED(CoInitialize(nullptr))); }
    void installs_data() { kinds(); }
    void installs();
    void upgrades_data() { kinds(); }
    void upgrades();

private:
    static void kinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("nsis") << u"nsis"_s;
        QTest::newRow("msi") << u"msi"_s;
    }
    void verifyInstalled(const QString &kind, const QString &version);
};

// The installed files are the zip's (and the installer's uninstaller), the current version's
// or the older one's, and one entry says the version.
void PackagesTest::verifyInstalled(const QString &kind, const QString &version)
{
    const QString zip = QStringLiteral(UNPACKED);
    QStringList expected = listFiles(zip);
    if (kind == u"nsis")
        expected << u"/Uninstall.exe"_s;
    expected.sort();
    QStringList installed = listFiles(InstallDir);
    installed.sort();
    QCOMPARE(installed, expected);
    for (const QString &file : listFiles(zip)) {
        const bool same = contents(InstallDir + file) == contents(zip + file);
        QVERIFY2(same == (version == Version || file != u"/if-demo.exe"), qPrintable(file));
    }

    const QList<Entry> found = entries();
    QCOMPARE(found.size(), 1);
    const Entry &entry = found.first();
    QCOMPARE(entry.version, version);
    QCOMPARE(entry.publisher, u"The if-demo developers"_s);
    QVERIFY2(QFile::exists(entry.icon), qPrintable(entry.icon));
    QVERIFY(!entry.uninstall.isEmpty());
    if (kind == u"nsis")
        QCOMPARE(entry.quietUninstall, u"\"C:\\Program Files\\if-demo\\Uninstall.exe\" /S"_s);
}

void PackagesTest::installs()
{
    QFETCH(QString, kind);
    const Machine before = machine();
    QCOMPARE(run(installCommand(kind, Version)), 0);
    verifyInstalled(kind, Version);
    if (QTest::currentTestFailed())
        return;

    const QStringList links = shortcuts();
    QCOMPARE(links.size(), 1);
    const QString program = InstallDir + u"/if-demo.exe"_s;
    QCOMPARE(shortcutTarget(links.first()).toLower(), program.toLower());
    QVERIFY(quintptr(ShellExecuteW(nullptr, L"open", wide(QDir::toNativeSeparators(links.first())), nullptr,
                                   nullptr, SW_SHOWNORMAL)) > 32);
    HWND window = nullptr;
    QVERIFY2(QTest::qWaitFor([&] { return (window = programWindow(program)) != nullptr; }, 30000),
             "the shortcut started no window of the installed program");
    QVERIFY(closeProgram(window));

    // The silent uninstall, as the entry says it (the installer's) or with the MSI.
    const QString uninstall = kind == u"msi" ? u"msiexec /x \"%1\" /qn"_s.arg(package(kind, Version))
                                             : entries().first().quietUninstall;
    QCOMPARE(run(uninstall), 0);
    // The NSIS uninstaller works from a copy of itself in %TEMP%, which Windows deletes at the
    // next start: all that may stay, with the Windows Installer's own cache folder.
    const QString temp = QDir::fromNativeSeparators(QDir::tempPath());
    QVERIFY(QTest::qWaitFor([&] { return !runningFrom(temp); }, 60000));
    const Machine after = machine();
    const auto notWindows = [&](QStringList files) {
        files.removeIf([&](const QString &f) {
            return f.startsWith(temp, Qt::CaseInsensitive) || f.compare(u"C:/windows/Installer"_s, Qt::CaseInsensitive) == 0;
        });
        return files;
    };
    QVERIFY2(entries().isEmpty(), "an uninstall entry stayed");
    const QString files = difference(notWindows(before.files), notWindows(after.files));
    QVERIFY2(files.isEmpty(), qPrintable(files));
    // Windows Installer's own keys, which hold every MSI's registration, may stay empty.
    static const QRegularExpression installer(
        QRegularExpression::anchoredPattern(
            uR"(HKLM\\Software\\(Classes\\Installer(\\(Features|Products|UpgradeCodes))?|)"
            uR"(Microsoft\\Windows\\CurrentVersion\\Installer\\(UpgradeCodes|UserData(\\S-1-5-18(\\(Components|Products))?)?)))"_s),
        QRegularExpression::CaseInsensitiveOption);
    QStringList afterKeys = after.keys;
    afterKeys.removeIf([](const QString &k) { return installer.match(k).hasMatch(); });
    const QString keys = difference(before.keys, afterKeys);
    QVERIFY2(keys.isEmpty(), qPrintable(keys));
}

void PackagesTest::upgrades()
{
    QFETCH(QString, kind);
    QCOMPARE(run(installCommand(kind, OlderVersion)), 0);
    verifyInstalled(kind, OlderVersion);
    if (QTest::currentTestFailed())
        return;

    const QString program = InstallDir + u"/if-demo.exe"_s;
    if (kind == u"nsis") {
        // The older program running stops the installer before it changes anything.
        HANDLE process = start(u"\"%1\""_s.arg(QDir::toNativeSeparators(program)));
        QVERIFY(process);
        CloseHandle(process);
        HWND window = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (window = programWindow(program)) != nullptr; }, 30000));
        QCOMPARE(run(installCommand(kind, Version)), 5);
        verifyInstalled(kind, OlderVersion);
        QVERIFY(closeProgram(window));
    }

    QCOMPARE(run(installCommand(kind, Version)), 0);
    verifyInstalled(kind, Version);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shortcuts().size(), 1);

    if (kind == u"msi") {
        // A downgrade is refused and changes nothing.
        QVERIFY(run(installCommand(kind, OlderVersion)) != 0);
        verifyInstalled(kind, Version);
    }
}

QTEST_GUILESS_MAIN(PackagesTest)
#include "tst_packages.moc"
