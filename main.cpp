#include "platform/application.h"
#include "window/Unit1.h"
#ifdef Q_OS_WASM
#include "web/web_page.h"
#endif

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TForm1 Form1;
#ifdef Q_OS_WASM
    WebPage page(Form1); // the page around the window: its title, live region and controls
#endif
    Form1.show();
    return app.exec();
}
