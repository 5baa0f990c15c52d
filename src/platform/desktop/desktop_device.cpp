#include "platform/desktop/desktop_device.h"

namespace whisk {

DesktopDevice::DesktopDevice(SdlWindow& window, [[maybe_unused]] Stage& stage,
                             const std::filesystem::path& assets, ServiceSettings settings)
    : files_(FolderRoots::forUser(assets)), system_(window) {
    device_.settings = std::move(settings);
    device_.polled = {&http_, &reachability_};

    device_.reachability = &reachability_;
}

}  // namespace whisk
