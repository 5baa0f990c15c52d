/*
 * Turns bytes into shared images, fetches such bytes over HTTP, and tells which addresses may
 * serve a picture.
 */
#include "nimbrel/utils/pictures.h"

#include "platform/address.h"
#include "platform/http.h"
#include "platform/image_coding.h"

namespace whisk {

SharedImage decodePicture(std::string_view bytes) {
    auto image = decodeImage(bytes);
    return image ? std::make_shared<const Image>(std::move(*image)) : nullptr;
}

bool isPictureAddress(std::string_view url) {
    // The prefixes shut out the store schemes that isWebOrStoreAddress accepts, and must be in
    // lower case.
    return (url.starts_with("http://") || url.starts_with("https://")) && isWebOrStoreAddress(url);
}

Handle fetchPicture(Http& http, const std::string& url, PictureHandler done) {
    return http.get(url, [done = std::move(done)](const HttpResponse& response) {
        // A failed response is not decoded, but its body and error are still passed on.
        done({.image = response.ok() ? decodePicture(response.body) : nullptr,
              .bytes = response.body,
              .error = response.error});
    });
}

}  // namespace whisk
