/*
 * Shows the main window; app is built first and outlives Form1.
 */
#include "platform/application.h"
#include "window/Unit1.h"

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
