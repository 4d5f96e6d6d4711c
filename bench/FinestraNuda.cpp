// The floor: the least a Qt Widgets program does to show a window of a given size in pixels.
// Built once more for each sound service a candidate, it starts that service on a thread of its
// own at start-up and plays a cue and then the desktop's bell, to show what the service costs;
// and once more with the game's first two texts, to show what text costs the toolkit.
#include <QApplication>
#include <QWidget>

#ifdef VELMORA_TESTO
#include <QLabel>
#include <QToolButton>
#endif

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
#ifdef VELMORA_TESTO
    // The start window's name and button caption in its fonts and places, as a label and a tool
    // button, with no picture, colour or sound.
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(48);
    auto *nome = new QLabel(QStringLiteral("Velmora"), &finestra);
    nome->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    nome->setWordWrap(true);
    nome->setFont(font);
    nome->setGeometry(168, 72, 250, 113);
    font.setPointSizeF(20.25);
    auto *avvio = new QToolButton(&finestra);
    avvio->setText(QStringLiteral("Avvio"));
    avvio->setFont(font);
    avvio->setGeometry(160, 224, 257, 81);
#endif
    finestra.show();
    return QApplication::exec();
}
