#pragma once

#include "Immagini.h"

#include <string>

// The built-in pictures for the page: the browser decodes the same bytes the program holds.
namespace ImmaginiWeb {
// A URL of the picture's file, made once and kept for the page's life.
const std::string &Url(Immagine immagine);
// The CSS pointer of the picture: its file, clicking at the point the cursor file names.
std::string Puntatore(Immagine immagine);
} // namespace ImmaginiWeb
