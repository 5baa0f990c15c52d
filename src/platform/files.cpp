/*
 * Turns a folder and a relative path into a checked place, then leaves the work to the matching
 * virtual method. Lookups go through locate, changes through the stricter locateForChange. A
 * refused path gives false, none or an empty list, and the virtual method is not called.
 */
#include "platform/files.h"

#include <algorithm>

namespace whisk {

bool Files::exists(Folder folder, std::string_view path) {
    const auto place = locate(folder, path);
    return place && existsAt(*place);
}

std::optional<std::string> Files::read(Folder folder, std::string_view path) {
    const auto place = locate(folder, path);
    return place ? readAt(*place) : std::nullopt;
}

std::vector<std::string> Files::list(Folder folder, std::string_view path) {
    const auto place = locate(folder, path);
    if (!place) {
        return {};
    }
    auto names = listAt(*place);
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::write(Folder folder, std::string_view path, std::string_view bytes) {
    const auto place = locateForChange(folder, path);
    return place && writeAt(*place, bytes);
}

bool Files::rename(Folder folder, std::string_view from, std::string_view to) {
    const auto source = locateForChange(folder, from);
    const auto target = locateForChange(folder, to);
    return source && target && renameAt(*source, *target);
}

bool Files::remove(Folder folder, std::string_view path) {
    const auto place = locateForChange(folder, path);
    return place && removeAt(*place);
}

std::optional<std::filesystem::path> Files::locate(Folder folder, std::string_view path) const {
    // System calls end a path at the NUL, so they would act on a shorter path than the one checked
    // here.
    if (path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::filesystem::path place = root(folder);
    // relative_path drops a leading slash, which would otherwise make /= replace the root. So
    // "/a//./b" becomes a/b under the root.
    for (const auto& step : std::filesystem::path(path).relative_path()) {
        if (step == "..") {
            return std::nullopt;
        }
        if (!step.empty() && step != ".") {
            place /= step;
        }
    }
    return place;
}

std::optional<std::filesystem::path> Files::locateForChange(Folder folder, std::string_view path) const {
    auto place = locate(folder, path);
    // Refusing the root itself keeps remove with a path of "" or "." from deleting the whole
    // folder.
    if (folder == Folder::install || place == root(folder)) {
        return std::nullopt;
    }
    return place;
}

}  // namespace whisk
