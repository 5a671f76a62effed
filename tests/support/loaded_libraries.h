#pragma once
// The files of the libraries loaded into this process, as paths with forward slashes: the
// test of what a run loads (no image plugin, no decoder the program does not need).

#include <QFile>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h> // link psapi
#endif

inline QStringList loadedLibraries()
{
    QStringList files;
#ifdef Q_OS_WIN
    HMODULE modules[1024];
    DWORD bytes = 0;
    if (EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &bytes)) {
        for (DWORD i = 0; i < qMin<DWORD>(bytes / sizeof(HMODULE), 1024); ++i) {
            wchar_t name[MAX_PATH];
            if (const DWORD n = GetModuleFileNameW(modules[i], name, MAX_PATH))
                files << QString::fromWCharArray(name, int(n)).replace(u'\\', u'/');
        }
    }
#else
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly))
        for (const QByteArray &line : maps.readAll().split('\n'))
            if (const qsizetype slash = line.indexOf('/'); slash >= 0)
                files << QString::fromLocal8Bit(line.mid(slash));
#endif
    return files;
}
