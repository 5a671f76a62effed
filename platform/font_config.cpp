#include "font_config.h"

#if QT_CONFIG(fontconfig)

#include <QByteArray>
#include <fontconfig/fontconfig.h>
#include <locale.h>
#include <system_error>

namespace {

// Qt's X11 platform takes the launcher's start-up notification id out of the environment while
// the configuration is being read. Taking a variable out moves every later one down a place,
// and fontconfig, looking a variable up at that moment, could step over the one it looks for.
// Set anew, the id is the last variable, and taking the last one out moves no other.
void putStartupIdLast()
{
    const QByteArray id = qgetenv("DESKTOP_STARTUP_ID");
    if (id.isNull())
        return;
    qunsetenv("DESKTOP_STARTUP_ID");
    qputenv("DESKTOP_STARTUP_ID", id);
}

void readConfiguration()
{
    // The application object sets the process's locale from the environment meanwhile, and
    // fontconfig reads decimal numbers in the configuration by the locale's decimal point: in
    // the C locale of its own, the thread reads them the same before and after that change.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    if (c)
        uselocale(c);
    FcInit(); // reads the configuration only if nothing has set it up before
    if (c) {
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(c);
    }
}

} // namespace

FontConfigReader::FontConfigReader()
{
    putStartupIdLast();
    try {
        reader = std::thread(readConfiguration);
    } catch (const std::system_error &) {
        // No thread to be had: Qt reads the configuration itself when it first needs it.
    }
}

FontConfigReader::~FontConfigReader()
{
    wait();
}

void FontConfigReader::wait()
{
    if (reader.joinable())
        reader.join();
}

#else

FontConfigReader::FontConfigReader() = default;
FontConfigReader::~FontConfigReader() = default;
void FontConfigReader::wait() {}

#endif
