// The two files that the policy screen and the cookie bar keep, each one text record.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"
#include "services/text_record.h"

namespace whisk {

class PrivacyFile {
public:
    static constexpr std::string_view DIRECTORY = "privacyPolicyTolvane";

    PrivacyFile(Files& files, std::string_view name) : files_(files), path_(getStoragePlace(name)) {}

    /// A failure is abandoned without a word.
    void saveString(std::string_view text) const {
        files_.write(Folder::storage, path_, encodeTextRecord(text));
    }
    /// Empty when nothing can be read.
    std::string loadString() const {
        return decodeTextRecord(files_.read(Folder::storage, path_).value_or("")).value_or("");
    }

private:
    static std::string getStoragePlace(std::string_view name) {
        return std::string(DIRECTORY).append("/").append(name);
    }

    Files& files_;
    std::string path_;
};

}  // namespace whisk
