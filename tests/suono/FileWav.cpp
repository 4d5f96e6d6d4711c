/*
 * Reads and writes wave files byte by byte and makes sine tones to put in them. LeggiWav loads the
 * whole file into a string, checks the RIFF header, then walks the chunks, taking the format from
 * one and the samples from another. ScriviWav emits a fixed 44-byte header followed by the
 * samples, which LeggiWav can read back.
 */
#include "FileWav.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

// Goes from the last byte to the first because the lowest byte is stored first: 44 AC 00 00 in hex
// gives 0xAC44, or 44100. The unsigned cast stops bytes above 7F from sign-extending into the
// higher ones.
std::uint32_t Leggi32(const std::string &dati, std::size_t da) {
    std::uint32_t valore = 0;
    for (int i = 3; i >= 0; --i)
        valore = valore << 8 | static_cast<unsigned char>(dati.at(da + i));
    return valore;
}

std::uint16_t Leggi16(const std::string &dati, std::size_t da) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(dati.at(da)) |
                                      static_cast<unsigned char>(dati.at(da + 1)) << 8);
}

void Scrivi(std::ofstream &uscita, std::uint32_t valore, int byte) {
    // Emits the lowest byte first, the order Leggi16 and Leggi32 expect.
    for (int i = 0; i < byte; ++i)
        uscita.put(static_cast<char>(valore >> (8 * i) & 0xFF));
}

std::string Contenuto(const std::filesystem::path &file) {
    std::ifstream ingresso(file, std::ios::binary);
    if (!ingresso)
        throw std::runtime_error("cannot open " + file.string());
    return {std::istreambuf_iterator<char>(ingresso), {}};
}

// The caller must have checked that the range lies inside dati, since memcpy does not. An odd last
// byte is dropped by the division.
std::vector<std::int16_t> Campioni(const std::string &dati, std::size_t da, std::size_t byte) {
    std::vector<std::int16_t> campioni(byte / 2);
    std::memcpy(campioni.data(), dati.data() + da, campioni.size() * 2);
    return campioni;
}

} // namespace

FileWav LeggiWav(const std::filesystem::path &file) {
    const std::string dati = Contenuto(file);
    if (dati.size() < 12 || dati.compare(0, 4, "RIFF") != 0 || dati.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(file.string() + " is not a RIFF WAVE file");
    FileWav wav;
    bool conDati = false;
    // Chunks may come in any order and unknown ones are skipped. Fewer than 8 bytes left cannot
    // hold a chunk header, so the walk ends there.
    for (std::size_t pezzo = 12; pezzo + 8 <= dati.size();) {
        const std::uint32_t lunghezza = Leggi32(dati, pezzo + 4);
        if (dati.compare(pezzo, 4, "fmt ") == 0) {
            wav.formato = Leggi16(dati, pezzo + 8);
            wav.canali = Leggi16(dati, pezzo + 10);
            wav.frequenza = static_cast<int>(Leggi32(dati, pezzo + 12));
            wav.bit = Leggi16(dati, pezzo + 22);
        } else if (dati.compare(pezzo, 4, "data") == 0) {
            if (pezzo + 8 + lunghezza > dati.size())
                throw std::runtime_error(file.string() + ": data chunk runs past the end");
            wav.campioni = Campioni(dati, pezzo + 8, lunghezza);
            conDati = true;
        }
        // Chunks are padded to an even length that the length field leaves out: a length of 5
        // moves on by 8 + 5 + 1 = 14 bytes.
        pezzo += 8 + lunghezza + (lunghezza & 1);
    }
    if (wav.formato != 1 || wav.bit != 16 || !conDati)
        throw std::runtime_error(file.string() + " is not 16-bit PCM");
    return wav;
}

void ScriviWav(const std::filesystem::path &file, const std::vector<std::int16_t> &campioni) {
    const auto byte = static_cast<std::uint32_t>(campioni.size() * 2);
    std::ofstream uscita(file, std::ios::binary);
    uscita.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. One second of sound gives 36 + 88200 = 88236.
    Scrivi(uscita, 36 + byte, 4);
    uscita.write("WAVEfmt ", 8);
    Scrivi(uscita, 16, 4);
    Scrivi(uscita, 1, 2);         // integer PCM
    Scrivi(uscita, 1, 2);         // mono
    Scrivi(uscita, 44100, 4);     // frames per second
    Scrivi(uscita, 44100 * 2, 4); // bytes per second
    Scrivi(uscita, 2, 2);         // bytes per frame
    Scrivi(uscita, 16, 2);        // bits per sample
    uscita.write("data", 4);
    Scrivi(uscita, byte, 4);
    for (std::int16_t campione : campioni)
        Scrivi(uscita, static_cast<std::uint16_t>(campione), 2);
}

// The length is cut to whole samples, so 0.25 s gives 11025. The amplitude is in sample units and
// must stay within 32767 to fit.
std::vector<std::int16_t> Tono(double hertz, double secondi, double ampiezza) {
    std::vector<std::int16_t> campioni(static_cast<std::size_t>(secondi * 44100));
    for (std::size_t i = 0; i < campioni.size(); ++i)
        campioni[i] = static_cast<std::int16_t>(
            std::lround(ampiezza * std::sin(2 * std::numbers::pi * hertz * i / 44100.0)));
    return campioni;
}
