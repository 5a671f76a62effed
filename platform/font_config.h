#pragma once
// Reading fontconfig's configuration (the files under /etc/fonts and the cache of every font
// folder) is the largest single piece of the program's start-up, and nothing needs it before
// the first face is asked for. Where Qt's fonts come from fontconfig, FontConfigReader starts
// that read on a thread of its own as it is created, so that it goes on while the application
// object loads its platform and connects to the display; wait() returns once it is done.
// Nothing may ask fontconfig for a font before wait(): fontconfig would read its whole
// configuration a second time and throw one of the two copies away. Where fontconfig is set up
// already, the thread has nothing to do; where Qt does not use it (Windows), nor does this.

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(fontconfig)
#include <thread>
#endif

class FontConfigReader
{
public:
    FontConfigReader();
    ~FontConfigReader();
    FontConfigReader(const FontConfigReader &) = delete;
    FontConfigReader &operator=(const FontConfigReader &) = delete;

    void wait();

private:
#if QT_CONFIG(fontconfig)
    std::thread reader;
#endif
};
