/*
 * Stores texts and pictures as whole files under one root folder, chosen once at construction.
 * Every save and load asks for the storage right first, and both loads go through read(), where a
 * refusal, a missing file and an empty one all come out as an empty string.
 */
#include "nimbrel/cache_folder.h"

#include <fmt/core.h>

#include "platform/device.h"
#include "platform/image_coding.h"
#include "runtime/scope.h"
#include "services/text_record.h"

namespace whisk {
namespace {

bool supportExternalWrite(const ClientContext& context, const std::string& directory) {
    // The right is asked first, so without it the probe writes nothing.
    return context.consent.has(Right::storage) && canWriteDocuments(context.device.files, directory);
}

}  // namespace

std::string clientFolder(std::string_view name) {
    return fmt::format("{}/{}", ClientNames::STORAGE_DIRECTORY, name);
}

bool canWriteDocuments(Files& files, const std::string& directory) {
    return files.write(Folder::documents, directory + "/support.tss", {});
}

CacheFolder::CacheFolder(const ClientContext& context, const std::string& directory)
    : CacheFolder(context, directory, supportExternalWrite(context, directory)) {}

CacheFolder::CacheFolder(const ClientContext& context, std::string directory, bool externalWrite)
    : files_(context.device.files),
      consent_(context.consent),
      directory_(std::move(directory)),
      root_(externalWrite ? Folder::documents : Folder::storage) {}

void CacheFolder::saveString(std::string_view str, const std::string& path) {
    if (allowed()) {
        files_.write(root_, getStoragePlace(path), encodeTextRecord(str));
    }
}

std::string CacheFolder::loadString(const std::string& path) const {
    // A record that cannot be decoded gives an empty text too.
    return decodeTextRecord(read(path)).value_or("");
}

// The format is not stored alongside: loadBmd() gives decodePicture() only the bytes.
void CacheFolder::saveBmd(const Image& image, const std::string& path, PictureFormat format) {
    if (allowed()) {
        files_.write(root_, getStoragePlace(path),
                     format == PictureFormat::png ? encodePng(image) : encodeJpeg(image));
    }
}

bool CacheFolder::loadBmd(const std::string& path, Scope& scope, PictureHandler decoded) const {
    auto bytes = read(path);
    if (bytes.empty()) {
        return false;
    }
    // Even with a delay of 0 the handler does not run inside this call, so the bytes move into the
    // closure to outlive it.
    scope.after(0, [bytes = std::move(bytes), decoded = std::move(decoded)] {
        decoded({.image = decodePicture(bytes), .bytes = bytes});
    });
    return true;
}

std::string CacheFolder::read(const std::string& path) const {
    return allowed() ? files_.read(root_, getStoragePlace(path)).value_or("") : "";
}

}  // namespace whisk
