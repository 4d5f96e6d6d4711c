/*
 * Builds the bell's path from the environment alone, without looking at the disk.
 */
#include "Candidato.h"

#include <cstdlib>
#include <string>

std::filesystem::path CampanelloDelTema() {
    const char *dati = std::getenv("XDG_DATA_DIRS");
    const std::string elenco = dati && *dati ? dati : "/usr/share";
    // With no colon, find gives npos and substr keeps the whole list.
    return std::filesystem::path(elenco.substr(0, elenco.find(':'))) /
           "sounds/freedesktop/stereo/bell.oga";
}
