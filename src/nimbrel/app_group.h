// The store that the maker's games share on Apple devices. Elsewhere it is set up too, but never enabled.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/singleton.h"
#include "runtime/task.h"

namespace whisk {

class AppGroupStore;

/// Whether a manufacturer string is that of a Mac or an iOS device.
bool isAppleDevice(std::string_view manufacturer);

class AppGroup : public Singleton<AppGroup>, public std::enable_shared_from_this<AppGroup> {
public:
    static constexpr std::string_view GROUP_IDENTIFIER = "group.tolvane";

    /// The store may be missing. Later calls give the same object.
    static std::shared_ptr<AppGroup> init(AppGroupStore* store, std::string_view manufacturer,
                                          const std::string& setUpValue);
    ~AppGroup() { initialised_.cancel(); }

    bool isEnabled() const { return enabled_; }
    std::optional<std::string> getKeyValue(const std::string& key) const;
    bool setKeyValue(const std::string& key, const std::string& val);
    void RemoveKeyValue(const std::string& key);
    void RemoveAll();

private:
    AppGroup(AppGroupStore* store, bool apple, const std::string& setUpValue);

    AppGroupStore* store_;
    bool enabled_ = false;
    Handle initialised_;
};

}  // namespace whisk
