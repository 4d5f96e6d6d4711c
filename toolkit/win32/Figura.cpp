/*
 * Turns the built-in pictures into arrays of 32-bit premultiplied pixels and makes GDI bitmaps,
 * icons and pointers from them. A picture is decoded at its first request and kept; resizing and
 * greying work on copies, so the kept original never changes. Bitmaps and icons are built last,
 * from whichever copy is wanted, and are independent of it afterwards. A step that is checked and
 * fails ends the program through ErroreFatale, so callers get no error value to test.
 */
#include "Figura.h"

#include "Errore.h"
#include "IconaDecodificata.h"

#include <wincodec.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Blue sits in the lowest byte, so in memory the order is blue, green, red, alpha, as WIC and GDI
// expect: Pixel(1, 2, 3, 255) is 0xFF030201. Nothing is masked: a channel above 255 would spill
// into the next.
std::uint32_t Pixel(unsigned b, unsigned g, unsigned r, unsigned a) {
    return b | g << 8 | r << 16 | a << 24;
}

// `n` counts bytes from the lowest: 0 blue, 1 green, 2 red, 3 alpha.
unsigned Canale(std::uint32_t pixel, int n) {
    return (pixel >> (8 * n)) & 0xFF;
}

// Releases a COM object when it goes.
struct Rilascia {
    void operator()(IUnknown *oggetto) const { oggetto->Release(); }
};
// Owners declared one after another release in reverse order, so in DaJpeg the converter goes
// before the frame, decoder and stream it draws on.
template <typename T> using Com = std::unique_ptr<T, Rilascia>;

void Verifica(HRESULT esito, const char *cosa) {
    if (FAILED(esito))
        ErroreFatale(cosa);
}

IWICImagingFactory &FabbricaWic() {
    static IWICImagingFactory *fabbrica = [] {
        // The program's one thread is a single-threaded apartment; a second call only counts.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IWICImagingFactory *nuova = nullptr;
        Verifica(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IWICImagingFactory, reinterpret_cast<void **>(&nuova)),
                 "WIC, the Windows imaging component, is not available");
        return nuova;
    }();
    return *fabbrica;
}

} // namespace

Figura::Figura(int larghezza, int altezza)
    : larghezza_(larghezza), altezza_(altezza),
      pixel_(static_cast<std::size_t>(larghezza) * static_cast<std::size_t>(altezza)) {}

// Each slot is filled once and never reset, so the returned reference stays good while the program
// runs.
const Figura &Figura::Di(Immagine immagine) {
    static std::array<std::optional<Figura>, NumeroImmagini> decodificate;
    std::optional<Figura> &figura = decodificate.at(static_cast<std::size_t>(immagine));
    if (!figura) {
        const auto dati = Immagini::Dati(immagine);
        figura = Immagini::Jpeg(dati) ? DaJpeg(dati.data(), dati.size()) : DaIcona(dati);
    }
    return *figura;
}

Figura Figura::DaIcona(std::span<const std::uint8_t> dati) {
    std::optional<IconaDecodificata> icona = IconaDecodificata::Da(dati);
    if (!icona)
        ErroreFatale("a built-in icon is damaged");
    Figura figura(icona->larghezza, icona->altezza);
    // Replaces the zeroed pixels from the constructor; there must be width times height of them,
    // since later code indexes by those sizes.
    figura.pixel_ = std::move(icona->pixel);
    figura.puntaX_ = icona->puntaX;
    figura.puntaY_ = icona->puntaY;
    return figura;
}

Figura Figura::DaJpeg(const std::uint8_t *dati, std::size_t misura) {
    IWICImagingFactory &fabbrica = FabbricaWic();
    IWICStream *flusso = nullptr;
    Verifica(fabbrica.CreateStream(&flusso), "WIC cannot make a stream");
    const Com<IWICStream> tieniFlusso(flusso);
    // The stream reads straight from `dati` without copying, so the bytes must outlive it. The
    // cast is only for the API's non-const parameter.
    Verifica(flusso->InitializeFromMemory(const_cast<BYTE *>(dati), static_cast<DWORD>(misura)),
             "WIC cannot read a built-in picture");
    IWICBitmapDecoder *decodificatore = nullptr;
    Verifica(fabbrica.CreateDecoderFromStream(flusso, nullptr, WICDecodeMetadataCacheOnDemand,
                                              &decodificatore),
             "WIC cannot decode a built-in JPEG picture");
    const Com<IWICBitmapDecoder> tieniDecodificatore(decodificatore);
    IWICBitmapFrameDecode *quadro = nullptr;
    Verifica(decodificatore->GetFrame(0, &quadro), "WIC cannot decode a built-in JPEG picture");
    const Com<IWICBitmapFrameDecode> tieniQuadro(quadro);
    IWICFormatConverter *convertitore = nullptr;
    Verifica(fabbrica.CreateFormatConverter(&convertitore), "WIC cannot convert a picture");
    const Com<IWICFormatConverter> tieniConvertitore(convertitore);
    // This format has the same layout as `pixel_`, premultiplied, so the pixels can be copied in
    // without a further pass.
    Verifica(convertitore->Initialize(quadro, GUID_WICPixelFormat32bppPBGRA,
                                      WICBitmapDitherTypeNone, nullptr, 0.0,
                                      WICBitmapPaletteTypeCustom),
             "WIC cannot convert a picture");
    UINT larghezza = 0, altezza = 0;
    Verifica(convertitore->GetSize(&larghezza, &altezza), "WIC cannot size a picture");
    Figura figura(static_cast<int>(larghezza), static_cast<int>(altezza));
    Verifica(convertitore->CopyPixels(nullptr, larghezza * 4,
                                      static_cast<UINT>(figura.pixel_.size() * 4),
                                      reinterpret_cast<BYTE *>(figura.pixel_.data())),
             "WIC cannot decode a built-in JPEG picture");
    return figura;
}

// With 3 pixels reduced to 2, `fx` is 1.5: the first new pixel takes all of old pixel 0 and half
// of pixel 1, the second the other half and all of pixel 2. Averaging premultiplied colours keeps
// transparent pixels from tinting the edges.
Figura Figura::Scalata(int larghezza, int altezza) const {
    if (larghezza == larghezza_ && altezza == altezza_)
        return *this;
    Figura scalata(larghezza, altezza);
    // Rounds down: a hot spot at 5 in a width of 32 lands at 7 in a width of 48.
    scalata.puntaX_ = puntaX_ * larghezza / larghezza_;
    scalata.puntaY_ = puntaY_ * altezza / altezza_;
    const double fx = static_cast<double>(larghezza_) / larghezza;
    const double fy = static_cast<double>(altezza_) / altezza;
    for (int y = 0; y < altezza; ++y) {
        const double y0 = y * fy, y1 = (y + 1) * fy;
        for (int x = 0; x < larghezza; ++x) {
            const double x0 = x * fx, x1 = (x + 1) * fx;
            std::array<double, 4> somma{};
            for (int sy = static_cast<int>(y0);
                 sy < std::min(altezza_, static_cast<int>(std::ceil(y1))); ++sy) {
                const double py = std::min(y1, sy + 1.0) - std::max(y0, static_cast<double>(sy));
                for (int sx = static_cast<int>(x0);
                     sx < std::min(larghezza_, static_cast<int>(std::ceil(x1))); ++sx) {
                    const double peso =
                        py * (std::min(x1, sx + 1.0) - std::max(x0, static_cast<double>(sx)));
                    const std::uint32_t p = pixel_[static_cast<std::size_t>(sy) * larghezza_ + sx];
                    for (int n = 0; n < 4; ++n)
                        somma[n] += peso * Canale(p, n);
                }
            }
            // The weights add up to this area, so dividing gives the mean; the cap at 255 absorbs
            // floating-point excess.
            const double area = fx * fy;
            std::array<unsigned, 4> c{};
            for (int n = 0; n < 4; ++n)
                c[n] = static_cast<unsigned>(std::lround(std::min(255.0, somma[n] / area)));
            scalata.pixel_[static_cast<std::size_t>(y) * larghezza + x] =
                Pixel(c[0], c[1], c[2], c[3]);
        }
    }
    return scalata;
}

Figura Figura::Spenta() const {
    Figura spenta = *this;
    for (std::uint32_t &p : spenta.pixel_) {
        const unsigned a = Canale(p, 3);
        // Grey of the same lightness, washed halfway towards a mid grey.
        const unsigned grigio = (Canale(p, 0) * 29 + Canale(p, 1) * 150 + Canale(p, 2) * 77) >> 8;
        // The mid grey is scaled by alpha to stay premultiplied, so `c` never exceeds `a` when the
        // input colours don't. Opaque black becomes 128, opaque white 128 + 127 = 255, and a fully
        // transparent pixel stays 0.
        const unsigned c = a * 128 / 255 + grigio / 2;
        p = Pixel(c, c, c, a);
    }
    return spenta;
}

HBITMAP Figura::Bitmap() const {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = larghezza_;
    info.bmiHeader.biHeight = -altezza_; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bit = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bit, nullptr, 0);
    if (!bitmap)
        ErroreFatale("out of memory for a picture");
    // Rows of 32-bit pixels need no padding, so one copy moves the whole picture.
    std::memcpy(bit, pixel_.data(), pixel_.size() * 4);
    return bitmap;
}

HICON Figura::Icona(bool puntatore) const {
    // Icons take their colours as they are, not premultiplied.
    Figura dritta = *this;
    for (std::uint32_t &p : dritta.pixel_) {
        const unsigned a = Canale(p, 3);
        // Alpha 0 would divide by zero and 255 changes nothing. Otherwise a red of 64 at alpha 128
        // becomes 127; the result fits a byte because a premultiplied colour is at most its alpha.
        if (a != 0 && a != 255)
            p = Pixel(Canale(p, 0) * 255 / a, Canale(p, 1) * 255 / a, Canale(p, 2) * 255 / a, a);
    }
    ICONINFO info{};
    // Windows uses the hot spot only for a pointer and ignores it for an icon.
    info.fIcon = !puntatore;
    info.xHotspot = static_cast<DWORD>(puntaX_);
    info.yHotspot = static_cast<DWORD>(puntaY_);
    info.hbmColor = dritta.Bitmap();
    // With an alpha channel in the colours the mask is not used, but it must be there.
    const std::vector<std::uint8_t> zeri(static_cast<std::size_t>((larghezza_ + 15) / 16 * 2) *
                                         static_cast<std::size_t>(altezza_));
    // One bit per pixel, with each row filled up to a 16-bit word as CreateBitmap requires: a
    // width of 20 takes 4 bytes.
    info.hbmMask = CreateBitmap(larghezza_, altezza_, 1, 1, zeri.data());
    HICON icona = CreateIconIndirect(&info);
    // The icon holds its own copies of both bitmaps, so they are deleted here whether or not it
    // was made.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    if (!icona)
        ErroreFatale("cannot make an icon");
    return icona;
}
