// The floor: the least a Qt Widgets program does to show a window of a given size in pixels.
// Built once more for each sound service a candidate, it starts that service on a thread of its
// own at start-up and plays a cue and then the desktop's bell, to show what the service costs.
#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#ifdef VELMORA_CANDIDATO
#include "Candidato.h"
#endif

int main(int argc, char *argv[]) {
#ifdef VELMORA_CANDIDATO
    std::thread([] {
        const auto servizio = CreaCandidato();
        servizio->Suona(VELMORA_CARTELLA_SUONI "/si1.wav");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        servizio->Suona("/nonexistent.wav");
        // The service lives as long as the program, as in the game.
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }).detach();
#endif
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setFixedSize(argc > 2 ? std::atoi(argv[1]) : 640, argc > 2 ? std::atoi(argv[2]) : 430);
    finestra.show();
    return QApplication::exec();
}
