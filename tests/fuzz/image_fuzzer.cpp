// Pictures come from servers: whatever the bytes, decoding gives a bounded image or none.
#include <cstdlib>

#include "platform/image_coding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = whisk::decodeImage({reinterpret_cast<const char*>(data), size});
    if (image && image->pixels.size() > whisk::maxImagePixels) {
        std::abort();
    }
    return 0;
}
