// The floor: the least a Qt Widgets program does to show a window of a given size in pixels.
// Built a second time linked to SDL2_mixer, it shows what loading the sound library costs.
#include <QApplication>
#include <QWidget>

#include <cstdlib>

#ifdef VELMORA_CON_MIXER
#include <SDL_mixer.h>
#endif

int main(int argc, char *argv[]) {
#ifdef VELMORA_CON_MIXER
    // A call into the library, so the linker keeps it and the loader maps it with its own.
    if (!Mix_Linked_Version())
        return 1;
#endif
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setFixedSize(argc > 2 ? std::atoi(argv[1]) : 640, argc > 2 ? std::atoi(argv[2]) : 430);
    finestra.show();
    return QApplication::exec();
}
