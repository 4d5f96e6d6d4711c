#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel segnaposto("Velmora");
    segnaposto.show();
    return app.exec();
}
