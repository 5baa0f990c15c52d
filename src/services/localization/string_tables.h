// The two string tables: the game's own, and that of the cross-promotion views.
#pragma once

#include <memory>

#include "runtime/singleton.h"
#include "services/localization/localization.h"

namespace whisk {

class LocalizationGAMETITLE : public Localization {
public:
    explicit LocalizationGAMETITLE(Device& device) : Localization(device, "LocalizationGAMETITLE") {}

    /// The object that dialogs and overlays write with, as against the root's own. It keeps the language
    /// that was stored when it was first asked for.
    static LocalizationGAMETITLE& instance();
    static LocalizationGAMETITLE& INS() { return instance(); }
};

class LocNIMBREL : public Localization {
public:
    explicit LocNIMBREL(Device& device) : Localization(device, "LocNIMBREL") {}

    static LocNIMBREL& instance();
    static LocNIMBREL& INS() { return instance(); }
};

/// Owns the object behind each table's `instance`, and makes it when it is first asked for.
class SharedStringTables : public Singleton<SharedStringTables> {
public:
    static std::unique_ptr<SharedStringTables> init(Device& device);

private:
    friend class LocalizationGAMETITLE;
    friend class LocNIMBREL;

    explicit SharedStringTables(Device& device) : device_(device) {}

    Device& device_;
    std::unique_ptr<LocalizationGAMETITLE> game_;
    std::unique_ptr<LocNIMBREL> crossPromotion_;
};

}  // namespace whisk
