#pragma once
// The offscreen platform warns once for every dialog shown that it cannot pass size hints
// on; in a test that shows thousands of dialogs that would bury the report (and Qt Test
// stops printing anything after 2000 warnings). Every other message still goes through.

#include <QString>
#include <QtGlobal>

namespace quiet_platform {

inline QtMessageHandler &previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        previous()(type, context, message);
}

// Installs the filter for the lifetime of the returned object.
struct Scope
{
    Scope() { previous() = qInstallMessageHandler(filter); }
    ~Scope() { qInstallMessageHandler(previous()); }
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

} // namespace quiet_platform
