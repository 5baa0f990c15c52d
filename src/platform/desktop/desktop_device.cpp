#include "platform/desktop/desktop_device.h"

namespace whisk {

DesktopDevice::DesktopDevice(SdlWindow& window, Stage& stage, const std::filesystem::path& assets,
                             ServiceSettings settings)
    : files_(FolderRoots::forUser(assets)), system_(window), rating_(stage, stores_) {
    device_.settings = std::move(settings);
    device_.polled = {&http_, &reachability_};

    device_.reachability = &reachability_;
    device_.rating = &rating_;
}

}  // namespace whisk
