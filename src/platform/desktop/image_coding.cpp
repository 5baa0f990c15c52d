#include "platform/image_coding.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

#include "platform/desktop/sdl_handles.h"

namespace whisk {
namespace {

constexpr std::string_view pngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view jpegStart = "\xff\xd8";

/// Bytes beyond the end count as 0.
std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t number = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        number = number << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
    }
    return number;
}

struct Size {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

/// Walks the segments up to the frame header. Anything unusual on the way gives no size, so that the decoder
/// cannot be led to another header than the one measured here.
Size jpegSize(std::string_view bytes) {
    std::size_t at = jpegStart.size();
    while (bigEndian(bytes, at, 1) == 0xff) {
        const auto marker = bigEndian(bytes, at + 1, 1);
        const bool frameHeader = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xcc;
        if (frameHeader) {
            return {.width = bigEndian(bytes, at + 7, 2), .height = bigEndian(bytes, at + 5, 2)};
        }
        const bool hasLength = marker >= 0xc0 && (marker < 0xd0 || marker > 0xda);
        if (!hasLength) {
            return {};
        }
        const bool padding = marker == 0xff;
        at += padding ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

/// Whether every chunk lies whole within the bytes and the last is the end chunk. The decoder's reader
/// ignores the end of its stream and hands back the same bytes again, so on a file cut short after an
/// ancillary chunk it would read that chunk over and over for ever.
bool wholePngChunks(std::string_view bytes) {
    constexpr std::uint64_t longestChunk = 0x7fffffff;
    constexpr std::size_t lengthTypeAndCheck = 12;
    std::size_t at = 8;  // past the signature
    while (at + lengthTypeAndCheck <= bytes.size()) {
        const std::uint64_t length = bigEndian(bytes, at, 4);
        if (length > longestChunk || length > bytes.size() - at - lengthTypeAndCheck) {
            return false;
        }
        if (bytes.substr(at + 4, 4) == "IEND") {
            return true;
        }
        at += lengthTypeAndCheck + length;
    }
    return false;
}

/// What the file's header claims; 0 by 0 for another format.
Size claimedSize(std::string_view bytes) {
    if (bytes.starts_with(pngStart)) {
        return {.width = bigEndian(bytes, pngStart.size(), 4),
                .height = bigEndian(bytes, pngStart.size() + 4, 4)};
    }
    return bytes.starts_with(jpegStart) ? jpegSize(bytes) : Size{};
}

bool withinLimits(const Size& size) {
    const std::uint64_t pixels = size.width * size.height;
    return pixels > 0 && pixels <= maxImagePixels && std::max(size.width, size.height) <= maxImageSide;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    std::uint32_t straight = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        const std::uint32_t channel = pixel >> shift & 0xff;
        straight |= std::min(255U, (channel * 255 + alpha / 2) / alpha) << shift;
    }
    return straight;
}

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
}

/// SDL has no read-only surfaces; the caller knows whether it may write.
SdlPtr<SDL_Surface> surfaceOver(const Image& image) {
    const PixelView view = const_cast<Image&>(image).view();
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(view.pixels, view.width, view.height, 32,
                                                                  view.stride, SDL_PIXELFORMAT_ARGB8888));
}

/// `save` writes a surface to a stream and answers 0 when it could.
template <class Save>
std::string encode(const Image& image, Save save) {
    if (image.pixels.empty()) {
        return {};
    }
    const SdlPtr<SDL_Surface> surface = surfaceOver(image);
    // SDL's own memory streams cannot grow.
    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.hidden.unknown.data1 = &bytes;
    if (!surface || save(surface.get(), &stream) != 0) {
        return {};
    }
    return bytes;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
    const bool png = bytes.starts_with(pngStart);
    if (!withinLimits(claimedSize(bytes)) || bytes.size() > INT_MAX || (png && !wholePngChunks(bytes))) {
        return std::nullopt;
    }
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
    const auto load = png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    const SdlPtr<SDL_Surface> decoded(load(stream.get()));
    if (!decoded) {
        return std::nullopt;
    }
    Image image = Image::filled(decoded->w, decoded->h);
    const SdlPtr<SDL_Surface> argb = surfaceOver(image);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (!argb || SDL_BlitSurface(decoded.get(), nullptr, argb.get(), nullptr) != 0) {
        return std::nullopt;
    }
    if (decoded->format->Amask != 0 || decoded->format->palette != nullptr) {
        SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch);
    }
    return image;
}

std::string encodePng(const Image& image) {
    Image straight = image;
    std::transform(image.pixels.begin(), image.pixels.end(), straight.pixels.begin(), unpremultiplied);
    return encode(straight,
                  [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string encodeJpeg(const Image& image, int quality) {
    return encode(image, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

}  // namespace whisk
