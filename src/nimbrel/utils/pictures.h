// Pictures from the network or from a cached file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/image.h"
#include "runtime/task.h"

namespace whisk {

class Http;

using SharedImage = std::shared_ptr<const Image>;

struct LoadedPicture {
    SharedImage image;       ///< none after an error, and when the bytes are no picture
    std::string_view bytes;  ///< as they came; valid during the call only
    std::string error;       ///< of the transport
};

using PictureHandler = std::function<void(const LoadedPicture&)>;

/// None for bytes that are no picture.
SharedImage decodePicture(std::string_view bytes);

/// Pictures come over http and https only: a server must not make the game read a local file.
bool isPictureAddress(std::string_view url);

/// `done` runs later, unless the handle is cancelled first.
Handle fetchPicture(Http& http, const std::string& url, PictureHandler done);

}  // namespace whisk
