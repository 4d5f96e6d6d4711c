/*
 * Decodes built-in pictures to pixels and copies pixels into GDI handles. Di chooses the JPEG or
 * the icon decoder by looking at the data, and keeps the result for the rest of the run, so a
 * picture is decoded at its first use and the reference stays good. Bitmap and Icona make a new
 * handle at each call. A failed step ends the program through ErroreFatale, so callers have no
 * error result to test.
 */
#include "Figura.h"

#include "Errore.h"
#include "IconaDecodificata.h"

#include <wincodec.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Releases a COM object when it goes.
struct Rilascia {
    void operator()(IUnknown *oggetto) const { oggetto->Release(); }
};
// unique_ptr skips the deleter for a null pointer, so Release is never called on one. In DaJpeg
// the owners go in reverse order: converter, frame, decoder, stream.
template <typename T> using Com = std::unique_ptr<T, Rilascia>;

void Verifica(HRESULT esito, const char *cosa) {
    if (FAILED(esito))
        ErroreFatale(cosa);
}

// The factory is made at the first call and never released, so it lasts as long as the process.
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

MappaPixel DaIcona(std::span<const std::uint8_t> dati) {
    std::optional<MappaPixel> icona = IconaDecodificata::Da(dati);
    if (!icona)
        ErroreFatale("a built-in icon is damaged");
    return *std::move(icona);
}

MappaPixel DaJpeg(std::span<const std::uint8_t> dati) {
    IWICImagingFactory &fabbrica = FabbricaWic();
    IWICStream *flusso = nullptr;
    Verifica(fabbrica.CreateStream(&flusso), "WIC cannot make a stream");
    const Com<IWICStream> tieniFlusso(flusso);
    // The stream reads the caller's bytes in place without copying them, so they must stay put
    // until the pixels are out.
    Verifica(flusso->InitializeFromMemory(const_cast<BYTE *>(dati.data()),
                                          static_cast<DWORD>(dati.size())),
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
    // Asks for 32-bit pixels with blue in the lowest byte and premultiplied alpha, the layout a
    // 32-bit DIB has. A JPEG carries no alpha, so its pixels come out opaque.
    Verifica(convertitore->Initialize(quadro, GUID_WICPixelFormat32bppPBGRA,
                                      WICBitmapDitherTypeNone, nullptr, 0.0,
                                      WICBitmapPaletteTypeCustom),
             "WIC cannot convert a picture");
    UINT larghezza = 0, altezza = 0;
    Verifica(convertitore->GetSize(&larghezza, &altezza), "WIC cannot size a picture");
    MappaPixel figura{static_cast<int>(larghezza), static_cast<int>(altezza),
                      std::vector<std::uint32_t>(std::size_t{larghezza} * altezza)};
    // Rows follow one another without padding: a picture 10 wide and 5 high has rows of 40 bytes
    // and needs 200 in all.
    Verifica(convertitore->CopyPixels(nullptr, larghezza * 4,
                                      static_cast<UINT>(figura.pixel.size() * 4),
                                      reinterpret_cast<BYTE *>(figura.pixel.data())),
             "WIC cannot decode a built-in JPEG picture");
    return figura;
}

} // namespace

namespace Figura {

const MappaPixel &Di(Immagine immagine) {
    static std::array<std::optional<MappaPixel>, NumeroImmagini> decodificate;
    // The array never grows, so references handed out earlier survive later decoding. A value
    // outside the table makes at() throw.
    std::optional<MappaPixel> &figura = decodificate.at(static_cast<std::size_t>(immagine));
    if (!figura) {
        const auto dati = Immagini::Dati(immagine);
        figura = Immagini::Jpeg(dati) ? DaJpeg(dati) : DaIcona(dati);
    }
    return *figura;
}

HBITMAP Bitmap(const MappaPixel &figura) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = figura.larghezza;
    info.bmiHeader.biHeight = -figura.altezza; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bit = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bit, nullptr, 0);
    if (!bitmap)
        ErroreFatale("out of memory for a picture");
    // One copy is enough because 32-bit rows are already aligned as a DIB wants them. The pixel
    // vector must hold exactly width times height entries, or this would run past the section or
    // leave part of it unfilled.
    std::memcpy(bit, figura.pixel.data(), figura.pixel.size() * 4);
    return bitmap;
}

HICON Icona(const MappaPixel &figura, bool puntatore) {
    ICONINFO info{};
    // Windows uses the hot spot only for a pointer; for an icon it takes the centre.
    info.fIcon = !puntatore;
    info.xHotspot = static_cast<DWORD>(figura.puntaX);
    info.yHotspot = static_cast<DWORD>(figura.puntaY);
    // Icons take their colours as they are, not premultiplied.
    info.hbmColor = Bitmap(figura.Dritta());
    // With an alpha channel in the colours the mask is not used, but it must be there.
    const std::vector<std::uint8_t> zeri(
        static_cast<std::size_t>((figura.larghezza + 15) / 16 * 2) *
        static_cast<std::size_t>(figura.altezza));
    // Mask rows are padded to 16 bits: a width of 16 takes 2 bytes and one of 17 takes 4.
    info.hbmMask = CreateBitmap(figura.larghezza, figura.altezza, 1, 1, zeri.data());
    HICON icona = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so these two are still ours to delete.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    if (!icona)
        ErroreFatale("cannot make an icon");
    return icona;
}

} // namespace Figura
