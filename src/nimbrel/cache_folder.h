// One owner's cache files: texts and pictures in a folder of its own, every access behind a consent right.
// A write that fails is abandoned, and a read that fails finds nothing.
#pragma once

#include <string>
#include <string_view>

#include "nimbrel/client_context.h"
#include "nimbrel/utils/pictures.h"
#include "platform/files.h"

namespace whisk {

class Scope;

/// An owner's folder inside the client's.
std::string clientFolder(std::string_view name);

/// The probe: whether an empty file can be left in `directory` of the documents folder.
bool canWriteDocuments(Files& files, const std::string& directory);

enum class PictureFormat { png, jpeg };

/// A cache behind the storage right, which it asks anew at every access.
class CacheFolder {
public:
    /// Lies under the documents folder when the right is given now and the probe succeeds, else under the
    /// application's own. That holds for the run.
    CacheFolder(const ClientContext& context, const std::string& directory);
    /// Takes over the outcome of another owner's probe.
    CacheFolder(const ClientContext& context, std::string directory, bool externalWrite);

    bool externalWrite() const { return root_ == Folder::documents; }

    /// A text that is too long for a record leaves nothing stored.
    void saveString(std::string_view str, const std::string& path);
    /// Empty when nothing is stored.
    std::string loadString(const std::string& path) const;

    void saveBmd(const Image& image, const std::string& path, PictureFormat format);
    /// False when there is nothing to decode. Otherwise `decoded` runs later.
    bool loadBmd(const std::string& path, Scope& scope, PictureHandler decoded) const;

private:
    bool allowed() const { return consent_.has(Right::storage); }
    std::string getStoragePlace(const std::string& path) const { return directory_ + "/" + path; }
    std::string read(const std::string& path) const;

    Files& files_;
    const ClientConsent& consent_;
    std::string directory_;
    Folder root_;
};

}  // namespace whisk
